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
        # core, a feature a folder, each reaching only the features below it
        t.write("src/core/records/layouts.h", '"platform/dbf/table.h"')
        t.write("src/core/screens/screen_names.h")
        t.write("src/core/screens/main_screen.cpp", '"core/screens/screen_names.h"', '"core/session/session.h"')
        t.write("src/core/startup/startup.h", '"core/screens/main_screen.cpp"', '"core/records/layouts.h"')
        t.write("src/core/queue/shipping_console.h", '"core/startup/startup.h"', '"core/session/session.h"')
        t.write("src/core/masters/master_form.h", '"core/queue/shipping_console.h"', '"core/screens/screen_names.h"')
        t.write("src/core/trucks/truck_view.h", '"core/startup/startup.h"')
        t.write("src/core/sales/sales_files.h", '"core/session/session.h"')
        t.write("src/core/schedule/schedule_grid.h", '"core/masters/master_form.h"', '"core/trucks/truck_view.h"',
                '"core/sales/sales_files.h"')
        t.write("src/core/console/status_console.h", '"core/schedule/schedule_grid.h"', '"core/masters/master_form.h"')
        t.write("src/core/shipping/shipping_office.h", '"core/schedule/schedule_grid.h"', '"core/queue/shipping_console.h"')
        t.write("src/core/screens/views/core_screens.cpp", '"core/console/views/console_view.h"',
                '"core/shipping/shipping_office.h"', "<QWidget>")
        # the subsystems above core
        t.write("src/slips/slip_actions.h", '"core/session/session.h"', '"core/records/layouts.h"',
                '"core/masters/master_form.h"', '"core/queue/shipping_console.h"', '"core/startup/startup.h"',
                '"core/screens/screen_names.h"')
        t.write("src/plant/batch_records.h", '"slips/slip_actions.h"', '"core/masters/master_form.h"')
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
            # a core feature reaching a feature above it
            ("src/core/session/planted.cpp", '"core/queue/shipping_console.h"', "src/core/session may not include src/core/queue"),
            ("src/core/session/planted2.cpp", '"core/records/layouts.h"', "src/core/session may not include src/core/records"),
            ("src/core/records/planted5.cpp", '"core/session/session.h"', "src/core/records may not include src/core/session"),
            ("src/core/screens/planted.cpp", '"core/startup/startup.h"', "src/core/screens may not include src/core/startup"),
            ("src/core/startup/planted.cpp", '"core/queue/shipping_console.h"', "src/core/startup may not include src/core/queue"),
            ("src/core/queue/planted.cpp", '"core/masters/master_form.h"', "src/core/queue may not include src/core/masters"),
            ("src/core/masters/planted.cpp", '"core/console/status_console.h"', "src/core/masters may not include src/core/console"),
            ("src/core/trucks/planted.cpp", '"core/masters/master_form.h"', "src/core/trucks may not include src/core/masters"),
            ("src/core/sales/planted.cpp", '"core/schedule/schedule_grid.h"', "src/core/sales may not include src/core/schedule"),
            ("src/core/schedule/planted.cpp", '"core/console/status_console.h"', "src/core/schedule may not include src/core/console"),
            ("src/core/schedule/planted2.cpp", '"core/shipping/shipping_office.h"', "src/core/schedule may not include src/core/shipping"),
            ("src/core/console/planted.cpp", '"core/shipping/shipping_office.h"', "src/core/console may not include src/core/shipping"),
            ("src/core/shipping/planted.cpp", '"core/console/status_console.h"', "src/core/shipping may not include src/core/console"),
            # a feature's views follow its feature's row
            ("src/core/schedule/views/planted.cpp", '"core/console/views/console_view.h"', "src/core/schedule may not include src/core/console/views"),
            # the subsystems above core never reach the consoles or the schedule
            ("src/slips/planted.cpp", '"core/console/status_console.h"', "src/slips may not include src/core/console"),
            ("src/slips/planted2.cpp", '"core/schedule/schedule_grid.h"', "src/slips may not include src/core/schedule"),
            ("src/slips/planted3.cpp", '"core/shipping/shipping_office.h"', "src/slips may not include src/core/shipping"),
            ("src/slips/planted4.cpp", '"plant/batch_records.h"', "src/slips may not include src/plant"),
            ("src/plant/planted.cpp", '"core/console/status_console.h"', "src/plant may not include src/core/console"),
            ("src/plant/planted2.cpp", '"core/schedule/schedule_grid.h"', "src/plant may not include src/core/schedule"),
            ("src/plant/planted3.cpp", '"core/trucks/truck_view.h"', "src/plant may not include src/core/trucks"),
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
        t.write("src/core/records/slip_file.h", '"platform/dbf/table.h"')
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
