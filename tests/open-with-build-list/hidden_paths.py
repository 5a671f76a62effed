#!/usr/bin/env python3
"""Makes, under UPPER, the whiteouts of an overlay over /usr that hides the files of the
installed packages named on standard input (one per line), as if they had never been
installed: each file that no other installed package has, and each folder that holds only
such files, becomes a whiteout (a character device 0/0), so that it is absent from the
overlay, not merely empty.

  hidden_paths.py UPPER < packages
"""
import glob
import os
import stat
import sys

INFO = "/var/lib/dpkg/info"


def package_of(list_file):
    name = os.path.basename(list_file)[: -len(".list")]
    return name.split(":", 1)[0]


def normalized(path):
    """The path as it is on disk: on a merged /usr, /bin, /lib, ... are links into /usr."""
    head, tail = os.path.split(path)
    return os.path.join(os.path.realpath(head), tail)


def main():
    upper = sys.argv[1]
    hidden_packages = {line.strip() for line in sys.stdin if line.strip()}
    hidden, kept = set(), set()
    for list_file in glob.glob(os.path.join(INFO, "*.list")):
        target = hidden if package_of(list_file) in hidden_packages else kept
        with open(list_file, encoding="utf-8", errors="surrogateescape") as f:
            for line in f:
                path = line.rstrip("\n")
                if path and path != "/.":
                    target.add(normalized(path))
    hidden = {p for p in hidden - kept if p.startswith("/usr/") and os.path.lexists(p)}

    # A folder of the hidden packages goes too when everything in it goes: deepest first, so
    # that a folder of folders is judged after them.
    gone = set()
    for path in sorted(hidden, key=lambda p: p.count("/"), reverse=True):
        if os.path.isdir(path) and not os.path.islink(path):
            if all(os.path.join(path, entry) in gone for entry in os.listdir(path)):
                gone.add(path)
        else:
            gone.add(path)

    count = 0
    for path in sorted(gone):
        if os.path.dirname(path) in gone:
            continue  # hidden with its folder
        whiteout = os.path.join(upper, os.path.relpath(path, "/usr"))
        os.makedirs(os.path.dirname(whiteout), exist_ok=True)
        os.mknod(whiteout, stat.S_IFCHR | 0o600, os.makedev(0, 0))
        count += 1
    print(f"{len(gone)} paths of {len(hidden_packages)} packages hidden ({count} whiteouts)")


if __name__ == "__main__":
    main()
