#!/usr/bin/python3
"""Reads what Zudev's windows show, through the desktop's accessibility bus, for the
end-to-end tests (see accessible_e2e.sh). Each command waits up to ten seconds for
what it looks for in the window with exactly that title.

  a11y.py name   WINDOW ROLE PREFIX  the whole name of the first ROLE whose name
                                     starts with PREFIX ("label" "I alt")
  a11y.py center WINDOW ROLE NAME    the screen point in the middle of the first ROLE
                                     named exactly NAME ("table cell" "Rose")
  a11y.py exists WINDOW              whether a visible window has exactly that title now
                                     (no wait)
  a11y.py texts  WINDOW              the text of every one-line edit, one per line
  a11y.py unnamed WINDOW             every control of the window that takes the focus
                                     but has no name or no role, one per line as
                                     "role (class path)"; nothing when all are named
  a11y.py list   WINDOW              every node of the window as "role: name", indented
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


# Cells carry their content as their name; an empty cell is still a cell of its named
# table.
NAMED_BY_CONTENT = {"table cell", "list item"}


def unnamed(node, path):
    """The focusable controls below node that a screen reader could not tell apart."""
    here = path + [node.getRoleName()]
    states = node.getState()
    if states.contains(pyatspi.STATE_FOCUSABLE) and states.contains(pyatspi.STATE_SHOWING):
        role = node.getRoleName()
        if role in ("unknown", "invalid", "filler", "") or (
                not node.name.strip() and role not in NAMED_BY_CONTENT):
            yield f"{role or 'no role'} ({' / '.join(here)})"
    if node.getRoleName() in NAMED_BY_CONTENT:
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from unnamed(child, here)


def show_tree(node, depth):
    print(f"{'  ' * depth}{node.getRoleName()}: {node.name}")
    if node.getRoleName() in NAMED_BY_CONTENT:
        return
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            show_tree(child, depth + 1)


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
    elif len(args) == 2 and args[0] == "exists":
        if not any(window.name == args[1] and window.getState().contains(pyatspi.STATE_VISIBLE)
                   for window in windows()):
            return 1
    elif len(args) == 2 and args[0] == "texts":
        window = find(args[1], lambda n: n.getRoleName() == "frame" or n.getRoleName() == "dialog")
        if window is None:
            return f"no window '{args[1]}'"
        for node in nodes(window):
            if node.getRoleName() == "text":
                text = node.queryText()
                print(text.getText(0, text.characterCount))
    elif len(args) == 2 and args[0] in ("unnamed", "list"):
        window = find(args[1], lambda n: n.getRoleName() in ("frame", "dialog", "alert"))
        if window is None:
            return f"no window '{args[1]}'"
        if args[0] == "list":
            show_tree(window, 0)
        else:
            for line in unnamed(window, []):
                print(line)
    else:
        return __doc__
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
