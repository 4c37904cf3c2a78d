#!/usr/bin/env python3
"""A stand-in for the desktop's accessibility bus launcher, for the tests: it takes the name
org.a11y.Bus on the session bus (DBUS_SESSION_BUS_ADDRESS) and answers the property
org.a11y.Status ScreenReaderEnabled of /org/a11y/bus as ANSWER says:

    on      true
    off     false
    text    the string "true" (no boolean: the screen reader counts as off)
    late    true, but two seconds late

Usage: a11y_status.py ANSWER READY_FILE   (READY_FILE is written once the name is taken)
"""
import sys
import time

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib


class Status(dbus.service.Object):
    def __init__(self, bus, answer):
        super().__init__(bus, "/org/a11y/bus")
        self.answer = answer

    @dbus.service.method("org.freedesktop.DBus.Properties", in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if interface != "org.a11y.Status" or name != "ScreenReaderEnabled":
            raise dbus.exceptions.DBusException("no such property",
                                                name="org.freedesktop.DBus.Error.InvalidArgs")
        if self.answer == "late":
            time.sleep(2)
        if self.answer == "text":
            return dbus.String("true")
        return dbus.Boolean(self.answer in ("on", "late"))


def main():
    answer, ready = sys.argv[1], sys.argv[2]
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName("org.a11y.Bus", bus)
    status = Status(bus, answer)
    open(ready, "w").close()
    GLib.MainLoop().run()
    del name, status


if __name__ == "__main__":
    main()
