#!/usr/bin/env python3
"""Measures how long the window takes from launch until it is on screen with
its first world drawn, from outside the program.

Starts a private X server (Xvfb), launches the program a number of times on a
scratch profile and polls the X server for the program's top-level window
until it is viewable and its board area shows something other than the
dialog's background. The first launch registers the file types and is
reported on its own; the median of the following launches is the figure.
Several programs (say, before and after a change) are launched in turn, each
on its own profile, so a busy machine slows them alike.

    scripts/measure-startup.py [--program build/src/app/hexwright ...] [--runs 5]
"""

import argparse
import ctypes
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

X11 = ctypes.CDLL("libX11.so.6")


class XWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("x", ctypes.c_int), ("y", ctypes.c_int),
        ("width", ctypes.c_int), ("height", ctypes.c_int),
        ("border_width", ctypes.c_int), ("depth", ctypes.c_int),
        ("visual", ctypes.c_void_p), ("root", ctypes.c_ulong),
        ("class_", ctypes.c_int), ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
        ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int),
        ("all_event_masks", ctypes.c_long), ("your_event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long), ("override_redirect", ctypes.c_int),
        ("screen", ctypes.c_void_p),
    ]


X11.XOpenDisplay.restype = ctypes.c_void_p
X11.XOpenDisplay.argtypes = [ctypes.c_char_p]
X11.XCloseDisplay.argtypes = [ctypes.c_void_p]
X11.XDefaultRootWindow.restype = ctypes.c_ulong
X11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
X11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.c_ulong),
                           ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                           ctypes.POINTER(ctypes.c_uint)]
X11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
X11.XFree.argtypes = [ctypes.c_void_p]
X11.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                     ctypes.POINTER(XWindowAttributes)]
X11.XGetImage.restype = ctypes.c_void_p
X11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
X11.XGetPixel.restype = ctypes.c_ulong
X11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
X11.XDestroyImage.argtypes = [ctypes.c_void_p]
X11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

IS_VIEWABLE = 2
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF
# No window errors: a window may go away between listing and reading it.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
X11.XSetErrorHandler(ERROR_HANDLER)


def pixel(display, window, x, y):
    image = X11.XGetImage(display, window, x, y, 1, 1, ALL_PLANES, Z_PIXMAP)
    if not image:
        return None
    value = X11.XGetPixel(image, 0, 0)
    X11.XDestroyImage(image)
    return value


def program_windows(display, title):
    """The top-level windows with the title; Qt also names a hidden helper window
    after the program."""
    root = X11.XDefaultRootWindow(display)
    root_return, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    if not X11.XQueryTree(display, root, root_return, parent, children, count):
        return []
    found = []
    for i in range(count.value):
        name = ctypes.c_char_p()
        if X11.XFetchName(display, children[i], ctypes.byref(name)) and name.value:
            if name.value.decode(errors="replace") == title:
                found.append(children[i])
            X11.XFree(name)
    if children:
        X11.XFree(children)
    return found


def shows_a_world(display, window):
    """Viewable, and the board area differs from the dialog's background in the
    lower left corner (both are black before any paint). The board is fitted
    into its area and may fill only its left part, so a few points across it
    are read."""
    attributes = XWindowAttributes()
    if not X11.XGetWindowAttributes(display, window, ctypes.byref(attributes)):
        return False
    if attributes.map_state != IS_VIEWABLE or attributes.height < 100:
        return False
    background = pixel(display, window, 2, attributes.height - 3)
    if background in (None, 0):
        return False
    y = attributes.height * 3 // 4
    board = [pixel(display, window, attributes.width * k // 8, y) for k in (1, 2, 4)]
    return any(p is not None and p != background for p in board)


def time_one_launch(program, display, environment, timeout):
    start = time.monotonic()
    process = subprocess.Popen([program], env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    elapsed = None
    try:
        while time.monotonic() - start < timeout:
            windows = program_windows(display, "Hexwright")
            if any(shows_a_world(display, window) for window in windows):
                elapsed = time.monotonic() - start
                break
            if process.poll() is not None:
                break
            time.sleep(0.002)
    finally:
        process.terminate()
        process.wait()
        # The server drops the windows of a client that left in its own time.
        while program_windows(display, "Hexwright"):
            time.sleep(0.01)
    if elapsed is None:
        sys.exit("the window never showed a world")
    return elapsed * 1000


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", action="append",
                        help="the window program; may be given more than once")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--display", default=":57")
    parser.add_argument("--timeout", type=float, default=20.0)
    options = parser.parse_args()
    programs = options.program or [os.path.join(root, "build/src/app/hexwright")]

    # No reset when the last client leaves: the server stays ready between launches.
    server = subprocess.Popen(["Xvfb", options.display, "-screen", "0", "1920x1080x24",
                               "-nolisten", "tcp", "-noreset"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    scratch = tempfile.mkdtemp(prefix="hexwright-startup-")
    try:
        deadline = time.monotonic() + 10
        while True:
            display = X11.XOpenDisplay(options.display.encode())
            if display:
                break
            if time.monotonic() > deadline or server.poll() is not None:
                sys.exit("Xvfb did not start")
            time.sleep(0.05)
        environments = []
        for index in range(len(programs)):
            home = os.path.join(scratch, str(index))
            environments.append(dict(os.environ, HOME=home, DISPLAY=options.display,
                                     XDG_CONFIG_HOME=os.path.join(home, "config"),
                                     XDG_DATA_HOME=os.path.join(home, "data"),
                                     XDG_CACHE_HOME=os.path.join(home, "cache"),
                                     QT_QPA_PLATFORM="xcb"))
        results = [([], []) for _ in programs]
        for run in range(options.runs + 1):
            for program, environment, (first, times) in zip(programs, environments, results):
                elapsed = time_one_launch(program, display, environment, options.timeout)
                (first if run == 0 else times).append(elapsed)
        for program, (first, times) in zip(programs, results):
            print(program)
            print(f"  first launch (registers the file types): {first[0]:.0f} ms")
            print("  launches with the file types registered: " +
                  " ".join(f"{t:.0f}" for t in times) + " ms")
            print(f"  median of {options.runs}: {statistics.median(times):.0f} ms")
        X11.XCloseDisplay(display)
    finally:
        server.terminate()
        server.wait()
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
