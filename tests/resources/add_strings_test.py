#!/usr/bin/env python3
"""scripts/add-strings --check refuses a text that is only its key's words run
together, and lets real texts, single words and units through."""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import types
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "add-strings"


def load_script():
    # The script has no .py ending, so it is run as a module by hand.
    module = types.ModuleType("add_strings")
    module.__file__ = str(SCRIPT)
    exec(compile(SCRIPT.read_text(encoding="utf-8"), str(SCRIPT), "exec"), module.__dict__)
    return module


class RunTogetherTexts(unittest.TestCase):
    def test_cases(self):
        add_strings = load_script()
        cases = [
            ("LN_SettingsLearnMore_167323", "SettingsLearnMore", True),
            ("LN_25Participants_199249", "25Participants", True),
            ("LN_AXIMChatReceived_19946", "AXIMChatReceived", True),
            ("LN_adjustMicrophoneVolume_114898", "adjustMicrophoneVolume", True),
            ("LN_HUIST_Got_It_819462", "GotIt", True),  # words of several segments
            ("LN_SettingsLearnMore_167323", "Learn more", False),
            ("LN_Advanced_114898", "Advanced", False),
            ("Back", "Back", False),
            ("LN_HUIST_GPU_819462", "GPU", False),
            ("LN_Settings_Statistics_dBm_475211", "dBm", False),
            ("LN_HUIST_Window_Size_819462", "Window Size", False),
        ]
        for key, text, refused in cases:
            with self.subTest(key=key, text=text):
                self.assertEqual(add_strings.is_run_together(key, text), refused)

    def test_check_fails_on_a_table_holding_one(self):
        # A copy of the script in a tree of its own: one source key, one entry.
        with tempfile.TemporaryDirectory() as root:
            root = pathlib.Path(root)
            (root / "scripts").mkdir()
            shutil.copy(SCRIPT, root / "scripts" / "add-strings")
            (root / "client-hui" / "src").mkdir(parents=True)
            (root / "client-hui" / "src" / "page.cpp").write_text('Res("LN_EchoCancellation_224222");\n')
            table = root / "client-hui" / "resources" / "strings" / "en.strings"
            table.parent.mkdir(parents=True)

            def check(text):
                table.write_text(f'"LN_EchoCancellation_224222" = "{text}";\n')
                return subprocess.run([sys.executable, str(root / "scripts" / "add-strings"), "--check"],
                                      capture_output=True, text=True)

            refused = check("EchoCancellation")
            self.assertEqual(refused.returncode, 1)
            self.assertIn("LN_EchoCancellation_224222", refused.stdout)
            accepted = check("Echo cancellation")
            self.assertEqual((accepted.returncode, accepted.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
