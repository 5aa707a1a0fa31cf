"""The peer of the socket channel tests: a server on 127.0.0.1 that prints its port,
accepts one connection, reads COUNT bytes, sends them back in two pieces a moment apart
and closes. Exits 0 when it got exactly COUNT bytes."""
import sys
import time

from framed_peer import listen


def main():
    count = int(sys.argv[1])
    conn = listen()
    data = b""
    while len(data) < count:
        chunk = conn.recv(65536)
        if not chunk:
            break
        data += chunk
    half = len(data) // 2
    conn.sendall(data[:half])
    time.sleep(0.1)
    conn.sendall(data[half:])
    time.sleep(0.1)
    conn.close()
    return 0 if len(data) == count else 1


if __name__ == "__main__":
    sys.exit(main())
