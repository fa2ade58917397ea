#!/usr/bin/env python3
"""The do-it-yourself alternative of the end-to-end benchmark: the script a user might
write with python-rtmidi, starting the shell command through subprocess for each Note On 36.

    e2e_diy.py PORT_PART COMMAND READY_FILE
"""
import subprocess
import sys
import time

import rtmidi


def main():
    wanted, command, ready_file = sys.argv[1:4]
    midi_in = rtmidi.MidiIn(rtmidi.API_UNIX_JACK, name="Korvane Bench DIY")
    for _ in range(600):
        ports = [n for n, name in enumerate(midi_in.get_ports()) if wanted in name]
        if ports:
            break
        time.sleep(0.1)
    else:
        sys.exit("e2e_diy.py: no port named like " + wanted)

    def on_message(event, _data):
        message, _delta = event
        if len(message) >= 3 and message[0] & 0xF0 == 0x90 and message[1] == 36 and message[2] > 0:
            subprocess.Popen(command, shell=True)

    midi_in.set_callback(on_message)
    midi_in.open_port(ports[0])
    with open(ready_file, "w") as ready:
        ready.write("ready\n")
    while True:
        time.sleep(1)


if __name__ == "__main__":
    main()
