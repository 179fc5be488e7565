"""A running shipping-office program ended by SIGTERM or SIGHUP (a logout, a shutdown) goes
through its ordinary shut-down: it ends with 0 and its running flag CHUL.$$$ is gone, so the
status stations no longer say that the shipping office is running.

usage: shipping_office_signals.py MAKE_SAMPLE REMICON SCRATCH
"""
import os
import shutil
import signal
import subprocess
import sys
import time

from peerlib import Checker

checker = Checker("shipping_office_signals")
make_sample, remicon, scratch = sys.argv[1:4]
shutil.rmtree(scratch, ignore_errors=True)
os.makedirs(scratch)
sample = os.path.join(scratch, "sample")
subprocess.run([make_sample, sample, "--today", "--loads", "3"], check=True, stdout=subprocess.DEVNULL)
flag = os.path.join(sample, "share", "VONTA", "CHUL.$$$")


def wait_for(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


for name, number in (("SIGTERM", signal.SIGTERM), ("SIGHUP", signal.SIGHUP)):
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    env.pop("DISPLAY", None)
    program = subprocess.Popen([remicon, "--station", os.path.join(sample, "chul")], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        if not wait_for(lambda: os.path.exists(flag), 90):
            checker.fail(name, "the console did not open (no running flag)")
            continue
        time.sleep(0.5)   # the console's event loop runs
        program.send_signal(number)
        try:
            status = program.wait(timeout=60)
        except subprocess.TimeoutExpired:
            checker.fail(name, "the program did not end")
            continue
        if status != 0:
            checker.fail(name, "ended with %d: %s" % (status, program.stderr.read()[-2000:]))
        if os.path.exists(flag):
            checker.fail(name, "the running flag is left behind")
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()

checker.finish()
