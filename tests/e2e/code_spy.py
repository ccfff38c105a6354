"""Another user of the computer, as a test plays them: a process of another uid
(`nobody`, through setpriv) that reads every process's command line, as any local
user may, and redeems each sign-in code it finds there at the service at once, with
the code and its state (it has no verifier: only the signing-in program holds that).

    spy = CodeSpy(desktop, standin.url)   # watching from now on
    ...                                   # a sign-in in the user's browser
    attempts = spy.stop()                 # [(code, HTTP status), ...]
"""

import os
import re
import subprocess

# The spy itself, run by the other user's Python from its standard input.
SPY = r"""
import os, re, sys, time, urllib.error, urllib.parse, urllib.request

service, provider = sys.argv[1], sys.argv[2]
callback = re.compile(rb"trovique://callback\?[^\x00\s]+")
tried = set()
while True:
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                line = cmdline.read()
        except OSError:
            continue
        for found in callback.findall(line):
            query = urllib.parse.parse_qs(urllib.parse.urlsplit(found.decode()).query)
            code = query.get("code", [""])[0]
            if not code or code in tried:
                continue
            tried.add(code)
            asked = urllib.parse.urlencode({"code": code, "state": query.get("state", [""])[0]})
            try:
                with urllib.request.urlopen(
                        f"{service}/api/auth/oauth/{provider}/callback?{asked}", timeout=10) as answer:
                    status = answer.status
            except urllib.error.HTTPError as refused:
                status = refused.code
            print(f"{code} {status}", flush=True)
    time.sleep(0.001)
"""

OTHER_USER = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]


class CodeSpy:
    def __init__(self, desktop, service, provider="google"):
        self.process = subprocess.Popen(
            [*OTHER_USER, "/usr/bin/python3", "-", service, provider],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True,
            env={"PATH": os.environ.get("PATH", "/usr/bin:/bin")})
        self.process.stdin.write(SPY)
        self.process.stdin.close()
        desktop.processes.append(self.process)

    def is_other_user(self):
        """Whether the spy runs under another uid than this test."""
        with open(f"/proc/{self.process.pid}/status") as status:
            uid = next(line.split()[1] for line in status if line.startswith("Uid:"))
        return int(uid) != os.getuid()

    @staticmethod
    def attempts_on(attempts, desktop):
        """The statuses of the attempts on the codes this desktop's browser handed over."""
        codes = set(re.findall(r"^hand over trovique://callback\?\S*?\bcode=([^&\s]+)",
                               desktop.browser_log(), re.M))
        return [status for code, status in attempts if code in codes]

    def stop(self):
        """Ends the spy; the codes it tried, with the status the service answered each."""
        self.process.terminate()
        self.process.wait(30)
        with self.process.stdout as out, self.process.stderr as err:
            output, errors = out.read(), err.read()
        if self.process.returncode not in (0, -15):
            raise AssertionError(f"the spy failed: {errors}")
        return [tuple(line.split()) for line in output.splitlines() if line.strip()]
