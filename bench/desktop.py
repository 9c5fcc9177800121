"""The desktop a player has, set up privately for the music benchmarks: a
virtual X display (Xvfb) and a PulseAudio server with a silent output (a
null sink), which ALSA's default device reaches as on a desktop.  Windows
are found by their captions and clicked with xdotool.  What is missing is
installed with apt-get, as script/setup does.

    with Desktop() as d:
        game = d.start([program])
        d.click(TITLE, (312, 76))
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PACKAGES = {"Xvfb": "xvfb", "xdotool": "xdotool", "pulseaudio": "pulseaudio",
            "pactl": "pulseaudio-utils"}
ALSA_PULSE = "alsa-lib/libasound_module_pcm_pulse.so"


def install_missing():
    missing = sorted({pkg for tool, pkg in PACKAGES.items() if not shutil.which(tool)})
    if not any(os.path.exists(os.path.join(d, ALSA_PULSE))
               for d in ("/usr/lib/x86_64-linux-gnu", "/usr/lib", "/usr/lib64")):
        missing.append("libasound2-plugins")
    if missing:
        print("Installing:", " ".join(missing), file=sys.stderr)
        sudo = [] if os.geteuid() == 0 else ["sudo"]
        subprocess.run(sudo + ["apt-get", "update", "-qq"], check=True)
        subprocess.run(sudo + ["apt-get", "install", "-y", "-qq", "--no-install-recommends"]
                       + missing, check=True, env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))


def free_display():
    n = 90
    while os.path.exists(f"/tmp/.X11-unix/X{n}") or os.path.exists(f"/tmp/.X{n}-lock"):
        n += 1
    return f":{n}"


class Desktop:
    def __init__(self, prefix="desktop."):
        install_missing()
        self.work = tempfile.mkdtemp(prefix=prefix)
        self.started = []  # our own processes, ended by their ids at the end
        self.display = free_display()
        runtime = os.path.join(self.work, "run")
        os.makedirs(runtime, mode=0o700)
        env = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=runtime)
        for key in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "PULSE_SERVER"):
            env.pop(key, None)
        self.env = env
        try:
            self.start(["Xvfb", self.display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"])
            self.sound_server = self.start(
                ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--system=false",
                 "-L", "module-native-protocol-unix", "-L", "module-null-sink"])
            self._wait_for(["pactl", "info"], "the sound server did not start")
            self._wait_for(["xdotool", "getmouselocation"], "Xvfb did not start")
        except BaseException:
            self.close()
            raise

    def _wait_for(self, cmd, failure):
        deadline = time.monotonic() + 20
        while subprocess.run(cmd, env=self.env, capture_output=True).returncode != 0:
            if time.monotonic() > deadline:
                raise RuntimeError(failure)
            time.sleep(0.2)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def start(self, cmd, **kw):
        kw.setdefault("stdout", subprocess.DEVNULL)
        kw.setdefault("stderr", subprocess.DEVNULL)
        p = subprocess.Popen(cmd, env=self.env, **kw)
        self.started.append(p)
        return p

    def stop(self, p):
        if p.poll() is None:
            p.send_signal(signal.SIGTERM)
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
        if p in self.started:
            self.started.remove(p)

    def close(self):
        for p in reversed(list(self.started)):
            self.stop(p)
        shutil.rmtree(self.work, ignore_errors=True)

    def xdotool(self, *a, check=True):
        return subprocess.run(["xdotool", *a], env=self.env, capture_output=True, text=True,
                              check=check, timeout=30).stdout.split()

    def window(self, name, timeout=20):
        """Waits for a visible window of that exact caption."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            ids = self.xdotool("search", "--onlyvisible", "--name", f"^{name}$", check=False)
            if ids:
                return ids[0]
            time.sleep(0.05)
        raise RuntimeError(f"no window {name!r}")

    def origin(self, name):
        """The top-left corner of a window's client area on the screen."""
        out = self.xdotool("getwindowgeometry", "--shell", self.window(name))
        values = dict(item.split("=", 1) for item in out)
        return int(values["X"]), int(values["Y"])

    def click(self, name, xy):
        w = self.window(name)
        self.xdotool("mousemove", "--window", w, str(xy[0]), str(xy[1]))
        self.xdotool("click", "1")

    def gone(self, name):
        deadline = time.monotonic() + 20
        while self.xdotool("search", "--onlyvisible", "--name", f"^{name}$", check=False):
            if time.monotonic() > deadline:
                raise RuntimeError(f"{name!r} stays")
            time.sleep(0.1)
