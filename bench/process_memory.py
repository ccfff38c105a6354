"""Resident memory of a process and of the processes under it, from /proc."""

import os


def kib(pid, file, field):
    """A field of /proc/PID/FILE in KiB ("VmRSS" of status, "Pss" of smaps_rollup);
    0 when the process or the field is gone."""
    try:
        with open(f"/proc/{pid}/{file}") as source:
            return next(int(line.split()[1]) for line in source if line.startswith(field + ":"))
    except (OSError, StopIteration):
        return 0


def descendants(pid):
    children = {}
    for entry in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{entry}/stat") as stat:
                parent = int(stat.read().rpartition(")")[2].split()[1])
        except (OSError, ValueError, IndexError):
            continue
        children.setdefault(parent, []).append(int(entry))
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def row(moment, pid):
    """A table row: the process's RSS and Pss, how many processes run under it and
    their Pss, in MiB."""
    helpers = descendants(pid)
    helper_pss = sum(kib(helper, "smaps_rollup", "Pss") for helper in helpers)
    return (f"| {moment} | {kib(pid, 'status', 'VmRSS') / 1024:.0f} | "
            f"{kib(pid, 'smaps_rollup', 'Pss') / 1024:.0f} | {len(helpers)} | "
            f"{helper_pss / 1024:.0f} |")


HEADER = ("| moment | application RSS MiB | its Pss MiB | processes under it | their Pss MiB |\n"
          "|---|---|---|---|---|")
