// fsync in the page: the files are in memory, and the page keeps the player's folder in
// the browser's storage by saving it whole after a completed write (page.saveStorage,
// which tells a used-up quota from a refusal). The runtime's own fsync would start a
// save of the whole folder at every call, one that never calls back when the quota is
// used up, and the program would wait for it for ever; here fsync has nothing to do.
mergeInto(LibraryManager.library, {
  fd_sync: function (fd) {
    return 0;
  },
});
