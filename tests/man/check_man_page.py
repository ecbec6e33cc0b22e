"""A manual page lists exactly the options the program's --help lists, with their values."""
import re
import subprocess
import sys


def help_options(program):
    text = subprocess.run([program, "--help"], check=True, capture_output=True, text=True).stdout
    # "  -d, --data FILE          ..." or "      --points             ..."; wrapped
    # descriptions continue further in.
    found = set()
    for line in text.splitlines():
        match = re.match(r"  (?:-(\w), |    )--([\w-]+)(?: ([A-Z][A-Za-z:,.]*))?", line)
        if match:
            found.add((match.group(1) or "", match.group(2), match.group(3) or ""))
    return found


def page_options(page):
    found = set()
    lines = open(page, encoding="utf-8").read().splitlines()
    for previous, line in zip(lines, lines[1:]):
        if previous != ".TP":
            continue
        match = re.match(r"(?:\\fB\\-(\w)\\fR, )?\\fB\\-\\-([\w\\-]+)\\fR(?: \\fI([^\\]+)\\fR)?$", line)
        if not match:
            sys.exit(f"{page}: cannot read the option line {line!r}")
        found.add((match.group(1) or "", match.group(2).replace("\\-", "-"), match.group(3) or ""))
    return found


def main():
    program, page = sys.argv[1], sys.argv[2]
    expected, listed = help_options(program), page_options(page)
    if not expected:
        sys.exit(f"{program} --help lists no options")
    if expected != listed:
        print(f"only in --help: {sorted(expected - listed)}")
        print(f"only in {page}: {sorted(listed - expected)}")
        sys.exit(1)
    print(f"{page}: {len(listed)} options, as --help lists them")


main()
