#!/usr/bin/python3
"""Reads what Zudev's windows show, through the desktop's accessibility bus, for the
end-to-end tests (see accessible_e2e.sh). Each command waits up to ten seconds for
what it looks for in the window with exactly that title.

  a11y.py name   WINDOW ROLE PREFIX  the whole name of the first ROLE whose name
                                     starts with PREFIX ("label" "I alt")
  a11y.py center WINDOW ROLE NAME    the screen point in the middle of the first ROLE
                                     named exactly NAME ("table cell" "Rose")
  a11y.py texts  WINDOW              the text of every one-line edit, one per line
"""
import sys
import time

import pyatspi


def windows():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.name != "Zudev":
            continue
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if window is not None:
                yield window


def nodes(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from nodes(child)


def find(title, accept):
    """The first node of the window titled `title` that `accept` takes, waiting."""
    deadline = time.monotonic() + 10
    while True:
        for window in windows():
            if window.name == title:
                for node in nodes(window):
                    if accept(node):
                        return node
        if time.monotonic() > deadline:
            return None
        time.sleep(0.2)


def main(args):
    if len(args) == 4 and args[0] == "name":
        _, title, role, prefix = args
        node = find(title, lambda n: n.getRoleName() == role and n.name.startswith(prefix))
        if node is None:
            return f"no {role} starting with '{prefix}' in '{title}'"
        print(node.name)
    elif len(args) == 4 and args[0] == "center":
        _, title, role, name = args
        node = find(title, lambda n: n.getRoleName() == role and n.name == name)
        if node is None:
            return f"no {role} named '{name}' in '{title}'"
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        print(box.x + box.width // 2, box.y + box.height // 2)
    elif len(args) == 2 and args[0] == "texts":
        window = find(args[1], lambda n: n.getRoleName() == "frame" or n.getRoleName() == "dialog")
        if window is None:
            return f"no window '{args[1]}'"
        for node in nodes(window):
            if node.getRoleName() == "text":
                text = node.queryText()
                print(text.getText(0, text.characterCount))
    else:
        return __doc__
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
