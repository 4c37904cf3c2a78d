#!/usr/bin/env python3
"""A speech server of the tests' own: it speaks SSIP, the speech-dispatcher protocol, on a
Unix socket, answers as the real server does, and writes what every client asks to a log,
one line each, flushed at once:

    CONNECT 1
    1 SET SELF PRIORITY MESSAGE
    1 SPEAK message Main menu. ...   (the priority, and the text, its lines joined by spaces)
    1 CHAR text a                    (the priority and the character)
    1 CANCEL SELF
    CLOSE 1

Usage: ssip_recorder.py SOCKET LOG [MODE]
MODE, for the tests of a server that misbehaves:
    answer     (the default) answer every command as the real server does
    mute       take the connection and never answer anything
    slow       answer every command five seconds late
    hangup     close the connection at the first SPEAK
    garbage    answer every command with a line that is no SSIP reply
"""
import os
import selectors
import socket
import sys
import time

# The replies of the real server to the commands a client sends, by the command's first
# words; a SPEAK's text and a CHAR get the message's number.
REPLIES = {
    "SET": "200 OK SET",
    "CANCEL": "210 OK CANCELED",
    "STOP": "210 OK STOPPED",
    "QUIT": "231 HAPPY HACKING",
}


def reply_to(command, number):
    word = command.split(" ", 1)[0].upper()
    if word in ("CHAR", "KEY", "SOUND_ICON"):
        return f"225-{number}\r\n225 OK MESSAGE QUEUED"
    return REPLIES.get(word, "200 OK")


class Client:
    def __init__(self, ident, conn):
        self.ident = ident
        self.conn = conn
        self.buffer = b""
        self.text = None  # the lines of a SPEAK being received
        self.priority = "message"  # the server's default


def main():
    path, log_path = sys.argv[1], sys.argv[2]
    mode = sys.argv[3] if len(sys.argv) > 3 else "answer"
    if os.path.exists(path):
        os.unlink(path)
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(4)
    log = open(log_path, "a", buffering=1, encoding="utf-8")
    selector = selectors.DefaultSelector()
    selector.register(server, selectors.EVENT_READ)
    clients = 0
    messages = 0

    def send(client, line):
        if mode == "mute":
            return
        if mode == "slow":
            time.sleep(5)
        if mode == "garbage":
            line = "hello there"
        try:
            client.conn.sendall(line.encode() + b"\r\n")
        except OSError:
            pass

    def close(client):
        selector.unregister(client.conn)
        client.conn.close()
        log.write(f"CLOSE {client.ident}\n")

    while True:
        for key, _ in selector.select():
            if key.fileobj is server:
                conn, _ = server.accept()
                clients += 1
                client = Client(clients, conn)
                selector.register(conn, selectors.EVENT_READ, client)
                log.write(f"CONNECT {clients}\n")
                continue
            client = key.data
            data = client.conn.recv(65536)
            if not data:
                close(client)
                continue
            client.buffer += data
            while b"\r\n" in client.buffer:
                raw, client.buffer = client.buffer.split(b"\r\n", 1)
                line = raw.decode("utf-8", "replace")
                if client.text is not None:
                    if line == ".":
                        messages += 1
                        text = " ".join(client.text)
                        log.write(f"{client.ident} SPEAK {client.priority} {text}\n")
                        client.text = None
                        send(client, f"225-{messages}\r\n225 OK MESSAGE QUEUED")
                    else:
                        # A line of the text that starts with a dot has a second one.
                        client.text.append(line[1:] if line.startswith("..") else line)
                    continue
                if line.upper() == "SPEAK":
                    if mode == "hangup":
                        close(client)
                        break
                    client.text = []
                    send(client, "230 OK RECEIVING DATA")
                    continue
                words = line.split()
                if len(words) == 4 and [w.upper() for w in words[:3]] == ["SET", "SELF", "PRIORITY"]:
                    client.priority = words[3].lower()
                if words and words[0].upper() in ("CHAR", "KEY", "SOUND_ICON"):
                    messages += 1
                    log.write(f"{client.ident} {words[0].upper()} {client.priority} {line[len(words[0]) + 1:]}\n")
                else:
                    log.write(f"{client.ident} {line}\n")
                send(client, reply_to(line, messages))
                if line.upper() == "QUIT":
                    close(client)
                    break


if __name__ == "__main__":
    main()
