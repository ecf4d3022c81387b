# SPDX-FileCopyrightText: 2026 L'équipe Zelmo
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs Orca with the file named by --debug-file written line by line, so that a
# test can wait on what Orca says as it says it (Orca opens that file with the
# default buffering, and would write it in blocks).
import builtins
import runpy
import shutil
import sys


def line_buffered_open(file, mode="r", *args, **kwargs):
    if "w" in mode and not args and "buffering" not in kwargs:
        return builtins.open(file, mode, 1, *args, **kwargs)
    return builtins.open(file, mode, *args, **kwargs)


orca = shutil.which("orca")
sys.argv[0] = orca
runpy.run_path(orca, init_globals={"open": line_buffered_open}, run_name="__main__")
