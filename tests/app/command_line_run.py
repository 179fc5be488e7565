"""The program's command line as a user meets it: each case run as a process, with and without a
display, and its exit status and error output.

usage: command_line_run.py REMICON VERSION SCRATCH
"""
import os
import shutil
import subprocess
import sys

remicon, version, scratch = sys.argv[1:4]
shutil.rmtree(scratch, ignore_errors=True)
os.makedirs(scratch)
missing = os.path.join(scratch, "no-such-station")
loop = os.path.join(scratch, "loop")
os.symlink(loop, loop)
empty = os.path.join(scratch, "empty")   # a folder that can be read: start-up would run there
os.makedirs(empty)
closed = os.path.join(scratch, "closed")
os.makedirs(closed)
os.chmod(closed, 0)

NO_DISPLAY = {}
OFFSCREEN = {"QT_QPA_PLATFORM": "offscreen"}
UNREACHABLE = {"DISPLAY": ":97"}   # set, but no X server answers there
HELP = ["--script", "--phonebook", "--clock", "전화번호부", "창 없이"]

# arguments, display, exit status, texts on the standard output, texts on the error output
cases = [
    (["--help"], NO_DISPLAY, 0, HELP, []),
    (["--help"], OFFSCREEN, 0, HELP, []),
    (["--version"], NO_DISPLAY, 0, ["remicon " + version + "\n"], []),
    (["--version"], OFFSCREEN, 0, ["remicon " + version + "\n"], []),
    (["--station", missing], NO_DISPLAY, 1, [], ["설치 폴더가 없습니다: " + missing]),
    (["--station", missing, "--script", "day.txt"], OFFSCREEN, 1, [], ["설치 폴더가 없습니다: " + missing]),
    (["--station", loop], NO_DISPLAY, 1, [], ["설치 폴더를 읽을 수 없습니다: " + loop]),
    (["stray"], NO_DISPLAY, 2, [], ["알 수 없는 인수입니다: stray", "remicon --help"]),
    (["--station", empty, "stray"], OFFSCREEN, 2, [], ["알 수 없는 인수입니다: stray"]),
    (["--frobnicate"], NO_DISPLAY, 2, [], ["알 수 없는 옵션입니다: --frobnicate"]),
    (["--frobnicate"], OFFSCREEN, 2, [], ["알 수 없는 옵션입니다: --frobnicate"]),
    (["--station", empty], NO_DISPLAY, 1, [], ["화면(디스플레이)이 없어"]),
    (["--station", empty, "--phonebook"], NO_DISPLAY, 1, [], ["화면(디스플레이)이 없어"]),
    (["--station", empty], UNREACHABLE, 1, [], ["화면(디스플레이)이 없어"]),
]
if os.geteuid() != 0:   # permissions do not stop root
    cases.append((["--station", closed], NO_DISPLAY, 1, [], ["설치 폴더를 읽을 수 없습니다: " + closed]))

faults = []
for arguments, display, status, out_texts, err_texts in cases:
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(display)
    env["ASAN_OPTIONS"] = "detect_leaks=0"
    run = subprocess.run([remicon] + arguments, env=env, cwd=scratch, capture_output=True,
                         text=True, timeout=60)
    what = "%s with %s" % (" ".join(arguments), display or "no display")
    if run.returncode != status:
        faults.append("%s: status %d, not %d (%r)" % (what, run.returncode, status, run.stderr))
    for text in out_texts:
        if text not in run.stdout:
            faults.append("%s: %r not on the standard output: %r" % (what, text, run.stdout))
    for text in err_texts:
        if text not in run.stderr:
            faults.append("%s: %r not on the error output: %r" % (what, text, run.stderr))
    if status != 0 and run.stdout:
        faults.append("%s: a refusal printed on the standard output: %r" % (what, run.stdout))
    if status == 0 and run.stderr:
        faults.append("%s: error output: %r" % (what, run.stderr))

os.chmod(closed, 0o755)
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
