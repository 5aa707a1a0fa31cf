"""Peers of the framed socket tests on 127.0.0.1. All integers are little-endian.

server          listens, prints its port, accepts one client, checks the frames it sends
                (2-byte "hi", a 300-byte pattern, a MarshalStruct type 7 "水母 ok"), then
                sends server frames cut across reads, inside the length field too.
echo            listens, prints its port, sends every client payload back as a server
                frame until the client closes.
client PORT     connects, sends frames in both headers cut inside the header, then checks
                the server frame it is sent ("to all" as a MarshalStruct of type 3).
flood PORT LEN  connects and sends a 32-bit length LEN (too long or negative); exits 0
                when the server closes the connection.
"""
import socket
import struct
import sys
import time

PAUSE = 0.05


def pattern(n):
    return bytes((i * 7) & 0xFF for i in range(n))


def recv_exact(conn, n):
    data = b""
    while len(data) < n:
        chunk = conn.recv(n - len(data))
        if not chunk:
            raise EOFError("peer closed after %d of %d bytes" % (len(data), n))
        data += chunk
    return data


def listen():
    server = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
    server.bind(("127.0.0.1", 0))
    server.listen(1)
    server.settimeout(20)
    print(server.getsockname()[1], flush=True)
    conn, _ = server.accept()
    conn.settimeout(20)
    conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    return conn


def send_pieces(conn, data, cuts):
    start = 0
    for cut in list(cuts) + [len(data)]:
        conn.sendall(data[start:cut])
        start = cut
        time.sleep(PAUSE)


def server_frame(payload):
    return struct.pack("<i", len(payload)) + payload


def client_frame(payload):
    return struct.pack("<hh", len(payload), 111) + payload


def run_server():
    conn = listen()
    want = [client_frame(b"hi"), client_frame(pattern(300)),
            client_frame(struct.pack("<i", 7) + "水母 ok".encode("utf-8"))]
    if want[0] != bytes([2, 0, 0x6F, 0, ord("h"), ord("i")]) or want[1][:4] != bytes([0x2C, 1, 0x6F, 0]):
        print("fixture broken")
        return 1
    for i, frame in enumerate(want):
        got = recv_exact(conn, len(frame))
        if got != frame:
            print("frame %d: got %r" % (i, got[:16]))
            return 1
    send_pieces(conn, server_frame(b"one"), [2])                      # cut inside the length
    conn.sendall(server_frame(b"two") + server_frame(b"three"))       # two in one read
    send_pieces(conn, server_frame(b"") + server_frame(pattern(5000)), [4, 7, 1500, 4000])
    send_pieces(conn, server_frame(struct.pack("<i", -2) + "回复".encode("utf-8")), [1, 3, 6])
    time.sleep(0.3)
    conn.close()
    print("ok", flush=True)
    return 0


def run_echo():
    conn = listen()
    while True:
        try:
            head = recv_exact(conn, 4)
        except EOFError:
            return 0
        length, mark = struct.unpack("<hh", head)
        if mark != 111:
            print("bad header %r" % head)
            return 1
        conn.sendall(server_frame(recv_exact(conn, length)))


def connect(port):
    conn = socket.create_connection(("127.0.0.1", port), timeout=20)
    conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
    return conn


def run_client(port):
    conn = connect(port)
    send_pieces(conn, client_frame(b"hello"), [1, 3])
    send_pieces(conn, server_frame(pattern(2000)), [2, 600])
    conn.sendall(client_frame(b"") + server_frame(b"a") + client_frame("水".encode("utf-8")))
    print("sent", flush=True)
    head = recv_exact(conn, 4)
    (length,) = struct.unpack("<i", head)
    body = recv_exact(conn, length)
    want = struct.pack("<i", 3) + "to all".encode("utf-8")
    conn.close()
    if body != want:
        print("broadcast: got %r" % body)
        return 1
    print("ok", flush=True)
    return 0


def run_flood(port, length):
    conn = connect(port)
    conn.sendall(struct.pack("<i", length))
    print("sent", flush=True)
    try:
        data = conn.recv(1)
    except ConnectionResetError:
        data = b""
    return 0 if data == b"" else 1


def main():
    mode = sys.argv[1]
    if mode == "server":
        return run_server()
    if mode == "echo":
        return run_echo()
    if mode == "client":
        return run_client(int(sys.argv[2]))
    return run_flood(int(sys.argv[2]), int(sys.argv[3]))


if __name__ == "__main__":
    sys.exit(main())
