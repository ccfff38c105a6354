"""What the tests read of the program's accessibility tree: a control that went away is
passed over, and a tree that cannot be read fails the read instead of proving every
control absent."""

import os
import re
import signal
import unittest

from app_session import Failure, _vanished, wait_for
from workspace_case import ADMIN, WorkspaceCase

THEME = re.compile("^Theme")


class AccessibilityTree(WorkspaceCase):
    def test_a_closed_dialog_is_gone_and_a_lost_tree_proves_nothing(self):
        app = self.start(ADMIN)
        app.click(app.find(None, ADMIN[0]))
        app.key("Down", "Return")
        theme = app.find("push button", THEME)
        app.key("Escape")
        wait_for("the settings to close", lambda: app.is_gone("push button", THEME))
        # What reading the deleted button says is what the search passes over.
        with self.assertRaises(Exception) as read:
            theme.getRoleName()
        self.assertTrue(_vanished(read.exception), read.exception)
        app.find("push button", "Clear copy board")

        self.end_accessibility_bus()
        with self.assertRaises(Failure):
            app.is_gone("push button", "Clear copy board")

    def end_accessibility_bus(self):
        """Ends the accessibility bus of this desktop, which its launcher started."""
        launcher = next(process for process in self.desktop.processes
                        if process.args[0].endswith("at-spi-bus-launcher"))
        with open(f"/proc/{launcher.pid}/task/{launcher.pid}/children") as children:
            buses = [int(pid) for pid in children.read().split()]
        self.assertTrue(buses, "the launcher started no bus")
        for pid in buses:
            os.kill(pid, signal.SIGTERM)
        for pid in buses:
            wait_for("the accessibility bus to end", lambda: not _alive(pid), timeout=10)


def _alive(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rpartition(")")[2].split()[0] != "Z"
    except OSError:
        return False


if __name__ == "__main__":
    unittest.main()
