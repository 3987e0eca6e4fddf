"""Starts `mccabe-thiele serve --port 0` for a test, in a session of its own with no terminal and
no standard input, reads the address it prints and stops it with TERM (checking that it ends
cleanly). Shared by the browser and the load tests."""
import os
import signal
import subprocess


class ExplorerServer:
    def __init__(self, program, cpus=None):
        """`cpus`: the set of cores the server may run on, when not all of this process's."""
        self.process = subprocess.Popen([program, "serve", "--port", "0"], stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, start_new_session=True,
                                        preexec_fn=(lambda: os.sched_setaffinity(0, cpus)) if cpus else None)
        self.url = self.process.stdout.readline().decode().strip()
        if not self.url.startswith("http://127.0.0.1:"):
            raise RuntimeError("the server printed no address: " + self.process.stderr.read().decode())
        self.port = int(self.url.rstrip("/").rsplit(":", 1)[1])

    def stop(self):
        """TERM, then the exit status, which must be 0 within a few seconds."""
        self.process.send_signal(signal.SIGTERM)
        try:
            status = self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(self.process.pid, signal.SIGKILL)
            raise RuntimeError("the server did not stop on TERM")
        errors = self.process.stderr.read().decode()
        if status != 0 or errors:
            raise RuntimeError(f"the server ended with status {status}: {errors}")

    def __enter__(self):
        return self

    def __exit__(self, *failure):
        if self.process.poll() is None:
            self.stop()
