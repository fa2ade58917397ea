#!/usr/bin/env python3
"""Frees the slots of JACK's server registry whose server process is gone.

JACK keeps at most eight servers in its registry and frees a slot only when a server of
the same name starts again, so servers killed under unique names (test runs on a shared
machine) fill it, and then no new server starts. A slot whose process still runs, under
any user, is left alone.

    jack-registry-sweep.py [REGISTRY]    (default /dev/shm/jack-shm-registry)
"""
import errno
import os
import struct
import sys

MAGIC = 0x4A41434B
SERVERS_AT = 24
MAX_SERVERS = 8
SLOT_SIZE = 264  # pid, a name of 257 bytes, padded to four


def alive(pid):
    try:
        os.kill(pid, 0)
    except OSError as error:
        return error.errno == errno.EPERM
    return True


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "/dev/shm/jack-shm-registry"
    try:
        registry = open(path, "r+b")
    except FileNotFoundError:
        return 0
    with registry:
        header = registry.read(SERVERS_AT + MAX_SERVERS * SLOT_SIZE)
        if len(header) < SERVERS_AT + MAX_SERVERS * SLOT_SIZE or struct.unpack_from("<I", header, 0)[0] != MAGIC:
            print(f"{path} is not a JACK registry; left as it is", file=sys.stderr)
            return 1
        for slot in range(MAX_SERVERS):
            at = SERVERS_AT + slot * SLOT_SIZE
            pid = struct.unpack_from("<i", header, at)[0]
            if pid > 0 and not alive(pid):
                name = header[at + 4:at + SLOT_SIZE].split(b"\0")[0].decode(errors="replace")
                # A server starting meanwhile may have taken the slot: only the same dead one goes.
                registry.seek(at)
                if struct.unpack("<i", registry.read(4))[0] != pid:
                    continue
                registry.seek(at)
                registry.write(bytes(SLOT_SIZE))
                registry.flush()
                print(f"freed the JACK registry slot of {name} (process {pid} is gone)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
