"""Drives the game on a private desktop (bench/desktop.py) for the music
benchmarks: clicks through the X server's XTest extension, timed to the
call, and the game's paint log (SASANAGI_PAINT_LOG), on the same monotonic
clock, to tell when a window has been drawn."""
import ctypes
import os
import shutil
import subprocess
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))

TUNES = ("anotherday7.mid", "go01.mid", "go02.mid", "fight.mid")
CAPTION = {
    "Form1": "アドベンチャー的シミュレーション風エデュケーションゲーム",
    "Form2": "初診受付",
    "Form4": "メニュー",
    "Form5": "アルバイト",
    "Form6": "ギャンブル（競人レース）",
    "Form7": "ギャンブル（美少女プロレス）",
    "Form8": "サービス診療",
    "Form9": "診療科一覧",
}
STAKE_BOX = "賭け金の入力"
# Controls clicked, in twips as the layouts give them: left, top, width, height.
CONTROL = {
    ("Form1", "Label2"): (3600, 960, 2175, 375),     # 初診受付
    ("Form1", "Label3"): (3600, 1680, 2175, 375),    # 再診受付
    ("Form2", "C1"): (3720, 840, 1455, 375),         # 話す
    ("Form2", "C2"): (3720, 1320, 1455, 375),        # 相手が話す
    ("Form2", "C4"): (3720, 1920, 1455, 375),        # サービス診療へ
    ("Form2", "C5"): (5520, 1920, 1455, 375),        # 終了（戻る）
    ("Form8", "C4"): (5520, 2040, 1455, 375),        # 終了（戻る）
    ("Form4", "Command5"): (360, 120, 2775, 615),    # 所持金確認
    ("Form4", "Label4"): (360, 960, 2775, 495),      # 診察をうける
    ("Form4", "Label5"): (360, 1680, 2775, 495),     # アルバイトをする
    ("Form4", "Label6"): (360, 2400, 2775, 495),     # 競人レース
    ("Form4", "Label7"): (360, 3120, 2775, 495),     # 美少女プロレス
    ("Form4", "Label8"): (360, 3840, 2775, 495),     # 終了
    ("Form9", "Command1"): (2400, 4800, 1455, 375),  # 戻る
    ("Form5", "Command1"): (3120, 960, 1455, 375),   # 問題
    ("Form5", "C1"): (3120, 1560, 615, 375),         # the first answer
    ("Form5", "Command2"): (3120, 360, 1455, 375),   # バイト料請求
    ("Form5", "Command3"): (4800, 960, 1455, 375),   # メニューに戻る
    ("Form6", "C1"): (600, 4560, 2175, 375),         # a bet on runner 1
    ("Form6", "C6"): (3720, 4560, 855, 375),         # 出走
    ("Form6", "Command1"): (4680, 4560, 975, 375),   # 精算
    ("Form6", "Command3"): (5400, 6000, 1455, 375),  # メニューに戻る
    ("Form7", "C6"): (5760, 3120, 1335, 495),        # メニューに戻る
}

class XTest:
    """Clicks and keys straight through the X server, timed to the call, and
    what the screen shows."""

    def __init__(self, display):
        self.x = ctypes.CDLL("libX11.so.6")
        self.t = ctypes.CDLL("libXtst.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.x.XStringToKeysym.restype = ctypes.c_ulong
        self.x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.t.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                                ctypes.c_int, ctypes.c_ulong]
        self.t.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.t.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                             ctypes.c_ulong]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XGetImage.restype = ctypes.c_void_p
        self.x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                     ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x.XGetPixel.restype = ctypes.c_ulong
        self.x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        self.x.XDestroyImage.argtypes = [ctypes.c_void_p]
        self.d = self.x.XOpenDisplay(display.encode())
        if not self.d:
            raise RuntimeError("cannot open the display")
        self.root = self.x.XDefaultRootWindow(self.d)

    def pixels(self, x, y, width, height):
        """The screen's pixels in a rectangle, row by row."""
        image = self.x.XGetImage(self.d, self.root, x, y, width, height, 0xFFFFFFFF, 2)  # ZPixmap
        try:
            return tuple(self.x.XGetPixel(image, i, j) for j in range(height) for i in range(width))
        finally:
            self.x.XDestroyImage(image)

    def click(self, x, y):
        """Moves the pointer there and clicks; returns the monotonic ns of the press."""
        self.t.XTestFakeMotionEvent(self.d, -1, x, y, 0)
        t0 = time.monotonic_ns()
        self.t.XTestFakeButtonEvent(self.d, 1, True, 0)
        self.t.XTestFakeButtonEvent(self.d, 1, False, 0)
        self.x.XFlush(self.d)
        return t0

    def key(self, name):
        code = self.x.XKeysymToKeycode(self.d, self.x.XStringToKeysym(name.encode()))
        self.t.XTestFakeKeyEvent(self.d, code, True, 0)
        self.t.XTestFakeKeyEvent(self.d, code, False, 0)
        self.x.XFlush(self.d)


class Game:
    """One game process, its paint log read as it comes."""

    def __init__(self, desk, xtest, program):
        self.desk, self.xtest = desk, xtest
        self.paints = []  # (form, ns)
        self.cond = threading.Condition()
        self.origins = {}
        desk.env["SASANAGI_PAINT_LOG"] = "1"
        try:
            self.p = desk.start([program], stdout=subprocess.PIPE)
        finally:
            del desk.env["SASANAGI_PAINT_LOG"]
        threading.Thread(target=self._read, daemon=True).start()
        self.wait_paint("Form1", 0, timeout=20)

    def _read(self):
        for line in self.p.stdout:
            parts = line.decode(errors="replace").split()
            if len(parts) == 3 and parts[0] == "paint":
                with self.cond:
                    self.paints.append((parts[1], int(parts[2])))
                    self.cond.notify_all()

    def close(self):
        self.desk.stop(self.p)

    def wait_paint(self, form, after_ns, timeout=10.0):
        """The monotonic ns of the first paint of `form` after `after_ns`."""
        deadline = time.monotonic() + timeout
        with self.cond:
            while True:
                for f, ns in self.paints:
                    if f == form and ns > after_ns:
                        return ns
                left = deadline - time.monotonic()
                if left <= 0:
                    raise RuntimeError(f"{form} was not painted")
                self.cond.wait(left)

    def where(self, form, control):
        if form not in self.origins:
            self.origins[form] = self.desk.origin(CAPTION[form])
        left, top, width, height = CONTROL[(form, control)]
        ox, oy = self.origins[form]
        return ox + (left + width // 2) // 15, oy + (top + height // 2) // 15

    def click(self, form, control):
        return self.xtest.click(*self.where(form, control))

    def look(self, form, control):
        """What the screen shows where a button is: its bevel and a row
        through its middle (the form's background when it is hidden)."""
        x, y = self.where(form, control)
        left, top, width, height = CONTROL[(form, control)]
        w, h = width // 15, height // 15
        x0, y0 = x - w // 2, y - h // 2
        return self.xtest.pixels(x0, y0, w, 2) + self.xtest.pixels(x0, y, w, 1)

    def changes(self, form, control, before, limit):
        """Waits until a control looks other than `before` (shown or hidden)."""
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            if self.look(form, control) != before:
                return True
            time.sleep(0.05)
        return False

    def switch(self, form, control, to, at_ns=None):
        """Clicks (at `at_ns` if given) and returns the click's ns and the ms
        until `to` was painted."""
        x, y = self.where(form, control)
        if at_ns:
            while time.monotonic_ns() < at_ns:
                time.sleep(min(0.005, max(0.0, (at_ns - time.monotonic_ns()) / 1e9)))
        t0 = self.xtest.click(x, y)
        return t0, (self.wait_paint(to, t0) - t0) / 1e6


def pause():
    time.sleep(0.4)  # whatever the last click set off has happened


def job_visit(g, dwell):
    """Menu -> job, five answers and the pay, job -> menu `dwell` s after
    entering (or as soon as the quiz is done): the two clicks' ns and ms."""
    g.click("Form4", "Command5")
    pause()
    t_in, ms_in = g.switch("Form4", "Label5", "Form5")
    for _ in range(5):
        g.switch("Form5", "Command1", "Form5")
        g.switch("Form5", "C1", "Form5")
    g.switch("Form5", "Command2", "Form5")
    at = max(t_in + int(dwell * 1e9), time.monotonic_ns())
    t_out, ms_out = g.switch("Form5", "Command3", "Form4", at_ns=at)
    pause()
    return t_in, t_out, ms_in, ms_out


def race(g):
    """Menu -> race, a bet of 1 yen on runner 1 (money from the job: another
    visit while there is none), the race, its settlement, race -> menu: the ms
    of each of those clicks."""
    ms = {}
    for _ in range(6):
        g.click("Form4", "Command5")
        pause()
        _, took = g.switch("Form4", "Label6", "Form6")
        ms.setdefault("enter", took)
        pause()
        start_button = g.look("Form6", "C6")
        g.click("Form6", "C1")
        box = g.desk.window(STAKE_BOX)
        time.sleep(0.2)
        g.desk.xdotool("mousemove", "--window", box, "20", "60")
        g.xtest.key("1")
        g.xtest.key("Return")
        g.desk.gone(STAKE_BOX)
        if g.changes("Form6", "C6", start_button, 3):
            break
        g.switch("Form6", "Command3", "Form4")  # the stake was refused
        pause()
        job_visit(g, 0)
    else:
        raise RuntimeError("no money for the race after six visits to the job")
    pause()
    settle_button = g.look("Form6", "Command1")
    _, ms["start"] = g.switch("Form6", "C6", "Form6")
    if not g.changes("Form6", "Command1", settle_button, 120):
        raise RuntimeError("the race did not end")
    pause()
    _, ms["settle"] = g.switch("Form6", "Command1", "Form6")
    pause()
    _, ms["leave"] = g.switch("Form6", "Command3", "Form4")
    pause()
    return ms


def game_folder(desk, build, tunes="game"):
    """A folder of its own with a copy of the program and its tunes: the
    game's own four as the build placed them next to the program ("game"),
    bench/make_tune's stand-ins under their names ("stand-in"), or none
    (None); the program's path."""
    d = os.path.join(desk.work, f"game{len(os.listdir(desk.work))}")
    os.makedirs(d)
    shutil.copy2(os.path.join(build, "sasanagi"), d)
    for t in TUNES if tunes else ():
        if tunes == "game":
            shutil.copy2(os.path.join(build, t), d)
        elif tunes == "stand-in":
            subprocess.run([os.path.join(HERE, "make_tune"), os.path.join(d, t)], check=True)
        else:
            raise ValueError(f"no such tunes: {tunes}")
    return os.path.join(d, "sasanagi")
