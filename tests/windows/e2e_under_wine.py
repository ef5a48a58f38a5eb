#!/usr/bin/env python3
"""Setup.exe under Wine on the current X display, driven only from outside with xdotool.

Usage: e2e_under_wine.py PROGRAM_FOLDER BOARD_BMP SCRATCH_FOLDER

Starts the program in a Wine prefix under SCRATCH_FOLDER and walks it as a technician would: the main
window maximised and the help window holding the keyboard at start; a ring pointed at opens its
popup, the popup's jumpers drawn, a click pins it and a choice redraws it; the Settings menu opens an
option; Next and Done walk; Save Setup Sheet as PDF writes a sheet naming the choice made; Exit with a
popup open ends the program with status 0. Without a window manager Wine is asked to place the
windows itself, as Windows does.
"""
import ctypes
import ctypes.util
import os
import struct
import subprocess
import sys
import time

MAIN = "Setup"
HELP = "Instructions for Settings utility"
FIRST = "Communication Protocol"
OPTIONS = ["Communication Protocol", "Auto RTS", "Echo", "Bias", "Port Termination", "IRQ Level", "Base Address"]
SAVE_DIALOG = "Save Setup Sheet as PDF"
# The first popup's inside is as wide as the protocol panel it holds.
FIRST_CLIENT_WIDTH = 246
# Port A's Auto RTS ring on the board picture, in the picture's pixels: left, top, width, height.
RTS_SITE = (280, 42, 19, 17)
# A drawn jumper's shunt, bare block and pins (red, green, blue).
JUMPER_COLOURS = {(0x80, 0x00, 0x00), (0x80, 0x80, 0x80), (0xFF, 0xFF, 0x00)}
WAIT = 60


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_until(condition, timeout=WAIT):
    deadline = time.monotonic() + timeout
    while True:
        if condition():
            return True
        if time.monotonic() > deadline:
            return False
        time.sleep(0.2)


def run(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout


def xdotool(*arguments):
    run("xdotool", *arguments)


class Screen:
    """Reads the X display's pixels (libX11's XGetImage), as red, green, blue triples by row."""

    class XImage(ctypes.Structure):
        _fields_ = [(name, ctypes.c_int) for name in ("width", "height", "xoffset", "format")] + [
            ("data", ctypes.c_void_p)] + [(name, ctypes.c_int) for name in (
                "byte_order", "bitmap_unit", "bitmap_bit_order", "bitmap_pad", "depth", "bytes_per_line",
                "bits_per_pixel")]

    def __init__(self):
        self.x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(Screen.XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.x11.XDisplayWidth.argtypes = self.x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.display = self.x11.XOpenDisplay(None)
        check(self.display, "no X display")
        self.root = self.x11.XDefaultRootWindow(self.display)
        self.width = self.x11.XDisplayWidth(self.display, 0)
        self.height = self.x11.XDisplayHeight(self.display, 0)

    def grab(self, left, top, width, height):
        """The pixels of a rectangle (clipped to the screen) as packed red, green, blue bytes."""
        x0, y0 = max(left, 0), max(top, 0)
        x1, y1 = min(left + width, self.width), min(top + height, self.height)
        image = self.x11.XGetImage(self.display, self.root, x0, y0, x1 - x0, y1 - y0, 0xFFFFFFFF, 2)
        check(image and image.contents.bits_per_pixel == 32, "the screen cannot be read as 32-bit pixels")
        row = image.contents.bytes_per_line
        raw = ctypes.string_at(image.contents.data, row * (y1 - y0))
        self.x11.XFree(image.contents.data)
        self.x11.XFree(image)
        packed = bytearray((x1 - x0) * (y1 - y0) * 3)
        for y in range(y1 - y0):
            line = raw[y * row:y * row + (x1 - x0) * 4]
            out = y * (x1 - x0) * 3
            # Blue, green, red and a padding byte per pixel.
            packed[out + 2:out + (x1 - x0) * 3:3] = line[0::4]
            packed[out + 1:out + (x1 - x0) * 3:3] = line[1::4]
            packed[out:out + (x1 - x0) * 3:3] = line[2::4]
        return bytes(packed), x1 - x0


def board_rows(path):
    """The board picture (a 24-bit bottom-up BMP) as rows of packed red, green, blue bytes."""
    data = open(path, "rb").read()
    offset = struct.unpack("<I", data[10:14])[0]
    width, height, _, bits = struct.unpack("<iiHH", data[18:30])
    check(bits == 24 and height > 0, "the board picture is not a bottom-up 24-bit BMP")
    stride = (width * 3 + 3) // 4 * 4
    rows = []
    for y in range(height):
        bgr = data[offset + (height - 1 - y) * stride:offset + (height - 1 - y) * stride + width * 3]
        rgb = bytearray(len(bgr))
        rgb[0::3], rgb[1::3], rgb[2::3] = bgr[2::3], bgr[1::3], bgr[0::3]
        rows.append(bytes(rgb))
    return rows, width, height


class Desktop:
    def __init__(self):
        self.screen = Screen()
        self.managed = "window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK")

    @staticmethod
    def shown(caption):
        return run("xdotool", "search", "--onlyvisible", "--name", "^%s$" % caption).split()

    def geometry(self, window):
        info = run("xwininfo", "-id", window)
        value = {}
        for line in info.splitlines():
            name, _, number = line.strip().partition(":")
            if name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
                value[name] = int(number)
        return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"], value["Height"])

    def window(self, caption):
        check(wait_until(lambda: len(self.shown(caption)) == 1), "no window \"%s\" was shown" % caption)
        return self.shown(caption)[0]

    def gone(self, caption):
        return wait_until(lambda: not self.shown(caption))

    def colours(self, rectangle):
        pixels, _ = self.screen.grab(*rectangle)
        return {tuple(pixels[i:i + 3]) for i in range(0, len(pixels), 3)}


def find_board(desktop, rows, width):
    """Where the board picture stands on the screen, found in a grab: a band of a row, then its whole left
    strip (the 60 columns beside the address switch, where no ring lies), row by row."""
    pixels, screen_width = desktop.screen.grab(0, 0, desktop.screen.width, desktop.screen.height)

    def strip_matches(left, top):
        for y, row in enumerate(rows):
            at = ((top + y) * screen_width + left) * 3
            if left < 0 or top < 0 or pixels[at:at + 60 * 3] != row[:60 * 3]:
                return False
        return True

    band = rows[420][:240 * 3]
    at = pixels.find(band)
    while at >= 0:
        left, top = (at // 3) % screen_width, (at // 3) // screen_width - 420
        if at % 3 == 0 and strip_matches(left, top):
            return left, top
        at = pixels.find(band, at + 1)
    return None


def step(what):
    print("- " + what, flush=True)


def press(desktop, option, border, button):
    """Clicks a popup's Next or Done button: they stand 32 pixels above the inside's bottom edge, Next
    centred and Done 35 pixels from the right."""
    x, y, w, h = desktop.geometry(desktop.window(option))
    across = x + w // 2 if button == "Next" else x + w - border - 35
    xdotool("mousemove", str(across), str(y + h - border - 32))
    xdotool("click", "1")


def choose_from_menu(parking, menu_key, entry_key):
    """Clicks the main window's empty place, opens a menu by its key and picks an entry by its letter."""
    xdotool("mousemove", str(parking[0]), str(parking[1]))
    xdotool("click", "1")
    xdotool("key", menu_key)
    time.sleep(1)
    xdotool("key", entry_key)


def main():
    program_folder, board_bmp, scratch = sys.argv[1:4]
    desktop = Desktop()
    environment = dict(os.environ, WINEPREFIX=os.path.join(scratch, "wineprefix"), WINEDEBUG="-all",
                       WINEDLLOVERRIDES="mscoree,mshtml=")
    subprocess.run(["wineboot", "--init"], env=environment, capture_output=True)
    if not desktop.managed:
        subprocess.run(["wine", "reg", "add", "HKCU\\Software\\Wine\\X11 Driver", "/v", "Managed", "/d", "N", "/f"],
                       env=environment, capture_output=True)
    sheet = os.path.join(scratch, "sheet.pdf")
    if os.path.exists(sheet):
        os.remove(sheet)
    log = open(os.path.join(scratch, "program.log"), "w")
    program = subprocess.Popen(["wine", os.path.join(program_folder, "Setup.exe")], cwd=scratch, env=environment,
                               stdout=log, stderr=subprocess.STDOUT)
    try:
        walk(desktop, board_bmp, sheet, program)
    except Failure as failure:
        print("FAIL: %s (%s)" % (failure, "under a window manager" if desktop.managed else "no window manager"))
        program.kill()
        program.wait()
        subprocess.run(["wineserver", "-k"], env=environment)
        log.close()
        print(open(os.path.join(scratch, "program.log")).read())
        return 1
    subprocess.run(["wineserver", "-w"], env=environment)
    print("PASS (%s)" % ("under a window manager" if desktop.managed else "no window manager"))
    return 0


def walk(desktop, board_bmp, sheet, program):
    screen = desktop.screen
    step("the main window opens maximised")
    main_window = desktop.window(MAIN)
    left, top, width, height = desktop.geometry(main_window)
    # Windows puts a maximised window's borders beyond the screen's edges; a window manager frames the
    # client itself and says so in the window's state.
    if desktop.managed:
        state = run("xprop", "-id", main_window, "_NET_WM_STATE")
        check("_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state,
              "the main window is not maximised: " + state.strip())
    # Its client reaches every edge of the screen, below the manager's title bar where there is one.
    check(left <= 0 and (top <= 0 or desktop.managed and top <= 40) and left + width >= screen.width and
          top + height >= screen.height, "the main window does not fill the screen: %s" % ((left, top, width, height),))

    step("the help window opens by itself and has the keyboard")
    desktop.window(HELP)
    # The help window has the keyboard: Escape, sent to nothing in particular, reaches it.
    xdotool("key", "Escape")
    check(desktop.gone(HELP) and desktop.window(FIRST), "Escape at start did not close the help window")
    # Wine draws a tool window's frame itself, with or without a manager: its border is what the first
    # popup's window has beyond the popup's 246 pixels.
    border = (desktop.geometry(desktop.window(FIRST))[2] - FIRST_CLIENT_WIDTH) // 2
    press(desktop, FIRST, border, "Done")
    check(desktop.gone(FIRST), "Done did not close the first popup")

    rows, board_width, board_height = board_rows(board_bmp)
    board = find_board(desktop, rows, board_width)
    check(board, "the board picture is nowhere on the screen")
    parking = (board[0] - 150, board[1] + board_height // 2)

    step("pointing at a ring opens its popup; a click pins it; Down takes the next choice")
    # Pointing at a ring opens its option's popup, with the option's jumpers drawn.
    xdotool("mousemove", str(parking[0]), str(parking[1]))
    site = (board[0] + RTS_SITE[0] + RTS_SITE[2] // 2, board[1] + RTS_SITE[1] + RTS_SITE[3] // 2)
    xdotool("mousemove", str(site[0]), str(site[1]))
    popup = desktop.window("Auto RTS")
    time.sleep(1)
    popup_area = desktop.geometry(popup)
    check(len(JUMPER_COLOURS & desktop.colours(popup_area)) == len(JUMPER_COLOURS),
          "the Auto RTS popup shows no drawn jumper")
    # A click pins it: it stays when the pointer leaves.
    xdotool("click", "1")
    xdotool("mousemove", str(parking[0]), str(parking[1]))
    time.sleep(2)
    check(desktop.shown("Auto RTS"), "the clicked popup closed when the pointer left")
    # The pinned popup has the keyboard: the list takes the next choice and the jumpers follow.
    before, _ = screen.grab(*popup_area)
    xdotool("key", "Down")
    check(wait_until(lambda: screen.grab(*popup_area)[0] != before), "the Auto RTS popup did not change with Down")
    xdotool("key", "Escape")
    check(desktop.gone("Auto RTS"), "Escape did not close the Auto RTS popup")

    step("the Settings menu opens Echo; Next leads to Bias; Done closes it")
    # The Settings menu opens an option; Next walks to the following one and Done closes it.
    choose_from_menu(parking, "alt+s", "e")
    desktop.window("Echo")
    check(all(not desktop.shown(other) for other in OPTIONS if other != "Echo"), "another option opened with Echo")
    press(desktop, "Echo", border, "Next")
    check(desktop.gone("Echo") and desktop.window("Bias"), "Next on Echo did not lead to Bias")
    press(desktop, "Bias", border, "Done")
    check(desktop.gone("Bias"), "Done did not close Bias")

    step("Save Setup Sheet as PDF writes a sheet naming the choice made")
    # The setup sheet saved as PDF names the choice made.
    choose_from_menu(parking, "alt+f", "d")
    desktop.window(SAVE_DIALOG)
    time.sleep(1)
    # The name field holds the suggested name, the caret before it.
    xdotool("key", "Home", "shift+End")
    xdotool("type", "--delay", "20", "Z:" + sheet.replace("/", "\\"))
    xdotool("key", "Return")
    check(wait_until(lambda: os.path.exists(sheet) and os.path.getsize(sheet) > 0), "no sheet was written")
    check(desktop.gone(SAVE_DIALOG), "the save dialog stayed open")
    time.sleep(1)
    text = subprocess.run(["pdftotext", sheet, "-"], capture_output=True, text=True).stdout
    rts = text[text.find("Auto RTS"):text.find("Echo")]
    check("Auto OFF" in rts, "the sheet does not name the choice Auto OFF under Auto RTS:\n" + text)

    step("File > Exit with a popup open ends the program with status 0")
    # Exit with a popup open ends the program with status 0.
    choose_from_menu(parking, "alt+s", "b")
    desktop.window("Bias")
    choose_from_menu(parking, "alt+f", "e")
    try:
        status = program.wait(WAIT)
    except subprocess.TimeoutExpired:
        raise Failure("File > Exit did not end the program")
    check(status == 0, "the program ended with status %d" % status)
    check(desktop.gone(MAIN) and not desktop.shown("Bias"), "a window of the program outlived it")


if __name__ == "__main__":
    sys.exit(main())
