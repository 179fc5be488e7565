#!/usr/bin/env python3
"""The layer check on small planted trees: an upward include fails, the allowed ones pass."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(__file__), "..", "..", "..", "tools", "check_layers", "check_layers.py")


class Tree:
    def __init__(self, root):
        self.root = root

    def write(self, path, *includes):
        full = os.path.join(self.root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write("".join(f"#include {i}\n" for i in includes))

    def check(self):
        run = subprocess.run([sys.executable, CHECK, self.root], capture_output=True, text=True)
        return run.returncode, run.stdout.splitlines()


class LayerCheck(unittest.TestCase):
    def setUp(self):
        self.temp = tempfile.TemporaryDirectory()
        self.tree = Tree(self.temp.name)
        t = self.tree
        t.write("src/platform/text/cp949.h", "<string>", "<iconv.h>")
        t.write("src/platform/files/path_resolver.h", "<filesystem>")
        t.write("src/platform/dbf/internal/posix_io.h")
        t.write("src/platform/dbf/table.h", '"platform/text/cp949.h"', '"platform/files/path_resolver.h"')
        t.write("src/platform/dbf/table.cpp", '"table.h"', '"internal/posix_io.h"')
        t.write("src/platform/ui/qt/record_grid.h", "<QTableView>", '"platform/dbf/table.h"')
        t.write("src/core/session/session.h", '"platform/dbf/table.h"')
        t.write("src/core/console/views/console_view.h", '"core/session/session.h"',
                '"platform/ui/qt/record_grid.h"', "<QWidget>")
        t.write("src/phonebook/phone_book.h", '"platform/dbf/table.h"')
        t.write("src/app/main.cpp", '"core/console/views/console_view.h"', "<QApplication>")
        t.write("tests/platform/dbf/posix_io_test.cpp", '"platform/dbf/internal/posix_io.h"')

    def tearDown(self):
        self.temp.cleanup()

    def test_the_allowed_includes_pass(self):
        self.assertEqual(self.tree.check(), (0, []))

    def test_every_upward_include_fails_naming_its_place(self):
        cases = [
            ("src/platform/dbf/planted.cpp", '"core/session/session.h"', "src/platform/dbf may not include src/core/session"),
            ("src/platform/text/planted.cpp", '"platform/dbf/table.h"', "src/platform/text may not include src/platform/dbf"),
            ("src/platform/files/planted.cpp", '"platform/text/cp949.h"', "src/platform/files may not include src/platform/text"),
            ("src/phonebook/planted.cpp", '"core/session/session.h"', "src/phonebook may not include src/core/session"),
            ("src/core/records/planted.cpp", '"core/console/views/console_view.h"', "a Qt view or widget, from code without Qt"),
            ("src/core/records/planted2.cpp", "<QWidget>", "Qt outside the Qt front end"),
            ("src/core/records/planted3.cpp", '"platform/dbf/internal/posix_io.h"', "the table engine's internals"),
            ("tests/core/planted_test.cpp", '"platform/dbf/internal/posix_io.h"', "the table engine's internals"),
            ("src/core/records/planted4.cpp", '"core/records/gone.h"', "no such file in the repository"),
        ]
        for path, include, reason in cases:
            with self.subTest(path=path):
                self.tree.write(path, include)
                status, lines = self.tree.check()
                self.assertEqual(status, 1)
                self.assertEqual(len(lines), 1, lines)
                self.assertTrue(lines[0].startswith(f"{path}:1: #include {include}"), lines[0])
                self.assertIn(reason, lines[0])
                os.remove(os.path.join(self.tree.root, path))

    def test_tools_lay_out_each_subsystems_tables_and_fuzz_reads_config_lis(self):
        t = self.tree
        t.write("src/slips/slip_tables.h", '"core/session/session.h"')
        t.write("src/plant/plant_tables.h", '"core/session/session.h"')
        t.write("src/core/startup/config_lis.h", '"core/session/session.h"')
        t.write("src/core/records/slip_file.h", '"core/session/session.h"')
        t.write("tools/make_sample/installation_parts.cpp", '"slips/slip_tables.h"', '"plant/plant_tables.h"')
        t.write("fuzz/config_fuzz.cpp", '"core/startup/config_lis.h"', '"platform/dbf/table.h"')
        self.assertEqual(t.check(), (0, []))
        t.write("fuzz/planted.cpp", '"core/records/slip_file.h"')
        status, lines = t.check()
        self.assertEqual(status, 1)
        self.assertEqual(len(lines), 1, lines)
        self.assertIn("fuzz may not include src/core/records", lines[0])


if __name__ == "__main__":
    unittest.main()
