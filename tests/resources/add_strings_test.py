#!/usr/bin/env python3
"""scripts/add-strings --check refuses a text that is still a stand-in (its key's
words run together, its key's words in Title Case, its key's internal
abbreviation as its first word, or one of its key's words in mixed case), and
lets real texts, single words, units, acronyms and names that read right
through."""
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


class StandInTexts(unittest.TestCase):
    def test_cases(self):
        add_strings = load_script()
        cases = [
            # The key's words run together.
            ("LN_SettingsLearnMore_167323", "SettingsLearnMore", True),
            ("LN_25Participants_199249", "25Participants", True),
            ("LN_AXIMChatReceived_19946", "AXIMChatReceived", True),
            ("LN_adjustMicrophoneVolume_114898", "adjustMicrophoneVolume", True),
            ("LN_HUIST_Got_It_819462", "GotIt", True),  # words of several segments
            ("LN_SettingsLearnMore_167323", "Learn more", False),
            ("LN_Advanced_114898", "Advanced", False),
            ("Back", "Back", False),
            ("LN_Settings_Statistics_dBm_475211", "dBm", False),
            # The key's words in Title Case, four or more.
            ("LN_HUIST_Ask_Me_To_Confirm_819462", "Ask Me To Confirm", True),
            ("LN_HUIST_If_You_Are_Having_819462", "If You Are Having", True),
            ("LN_HUIST_The_Free_Disk_Space_819462", "The Free Disk Space", True),
            ("LN_HUIST_Dont_Connect_To_HR_Meeting_1135991", "Dont Connect To HR Meeting", True),
            ("LN_Setting_Statistic_Phone_Codec_Used_82877", "Setting Statistic Phone Codec Used", True),
            ("LN_Kepp_Meeting_Apps_detail_467888", "Kepp Meeting Apps detail", True),  # most words capitalised
            ("LN_HUIST_Forward_To_External_Number_917148", "Forward to External Number", True),  # case aside
            # The key's internal abbreviation first.
            ("LN_BVA_Query_Ask_To_Start_Meeting_Summary_1125586", "BVA Query Ask To Start Meeting Summary", True),
            ("LN_BVA_Summary_647122", "BVA Summary", True),
            ("LN_IM_Start_a_Chat_332947", "IM Start a Chat", True),
            ("LN_AX_Pause_Voice_961527", "AX Pause Voice", True),
            ("LN_Acc_Caption_Color_463494", "Acc Caption Color", True),
            ("LN_AU_ACC_Selected_484710", "AU ACC Selected", True),
            ("LN_HUIST_HR_Use_Auto_Detection_Title_1057705", "HR Use Auto Detection Title", True),
            # One of the key's words in mixed case, wherever it stands.
            ("LN_AutoAssignWR_transToWR_638315", "AutoAssignWR transToWR", True),
            ("LN_AutoAssignWR_transToWR_638315", "You were moved: transToWR.", True),
            ("LN_HUIST_Open_PowerUser_Menu_1", "Open the PowerUser menu", True),
            ("LN_AutoAssignWR_transToWR_638315", "You have been moved to the waiting room.", False),
            ("LN_HUIST_Show_WebRTC_Control_819462", "Show WebRTC control panel", False),  # a name with an acronym
            ("LN_Settings_Statistics_RSSI_dBm_475211", "RSSI in dBm", False),  # a unit
            ("LN_HUIST_Review_reviewOfChange_1", "Your calling information changed. "
             "[Review the change]{phone.reviewOfChange}", False),  # only a link target
            ("LN_HUIST_Review_reviewOfChange_1", "Open reviewOfChange", True),  # the same word read as text
            ("LN_AutoAssignWR_transToWR_638315", "Auto assign", False),  # the words apart
            # Real texts.
            ("LN_HUIST_Ask_Me_To_Confirm_819462", "Ask me to confirm when I leave a meeting", False),
            ("LN_HUIST_Send_Unanswered_Calls_To_My_Voicemail_917148", "Send unanswered calls to my voicemail", False),
            ("I could not hear others", "I could not hear others", False),  # an English key
            ("LN_BVA_Query_Ask_To_Start_Meeting_Summary_1125586", "A participant is asking you to start a meeting summary", False),
            ("LN_BVA_1082856", "Brava", False),  # the assistant by its name
            ("LN_HUIST_HR_Use_Auto_Detection_Title_1057705", "Detect nearby Halvo Rooms automatically", False),
            ("LN_IM_Pro_Tip_332947", "IMAP server", False),  # the abbreviation only as a word of its own
            # Names and short titles that read right, acronyms.
            ("LN_HUIST_HALVO_ROOMS_975638", "Halvo Rooms", False),
            ("LN_HUIST_Team_Chat_sidebar_973313", "Team Chat sidebar", False),
            ("LN_PowerUser_Setting_Title_288130", "Halvo Assistant", False),
            ("LN_HUIST_Contact_Center_819462", "Contact Center", False),
            ("Meeting ID", "Meeting ID", False),
            ("LN_HUIST_GPU_819462", "GPU", False),
            ("LN_HUIST_HD_Video_819462", "HD video", False),
            ("LN_HUIST_Window_Size_819462", "Window Size", False),
        ]
        for key, text, refused in cases:
            with self.subTest(key=key, text=text):
                self.assertEqual(add_strings.stand_in_reason(key, text) is not None, refused)

    def test_check_fails_on_a_table_holding_one(self):
        # A copy of the script in a tree of its own: one source key, one entry.
        with tempfile.TemporaryDirectory() as root:
            root = pathlib.Path(root)
            (root / "scripts").mkdir()
            shutil.copy(SCRIPT, root / "scripts" / "add-strings")
            (root / "client-hui" / "src").mkdir(parents=True)
            table = root / "client-hui" / "resources" / "strings" / "en.strings"
            table.parent.mkdir(parents=True)

            def check(key, text):
                (root / "client-hui" / "src" / "page.cpp").write_text(f'Res("{key}");\n')
                table.write_text(f'"{key}" = "{text}";\n')
                return subprocess.run([sys.executable, str(root / "scripts" / "add-strings"), "--check"],
                                      capture_output=True, text=True)

            for key, text in [("LN_EchoCancellation_224222", "EchoCancellation"),
                              ("LN_HUIST_Ask_Me_To_Confirm_819462", "Ask Me To Confirm"),
                              ("LN_BVA_Summary_647122", "BVA Summary"),
                              ("LN_AutoAssignWR_transToWR_638315", "AutoAssignWR transToWR")]:
                with self.subTest(key=key, text=text):
                    refused = check(key, text)
                    self.assertEqual(refused.returncode, 1)
                    self.assertIn(key, refused.stdout)
            for key, text in [("LN_EchoCancellation_224222", "Echo cancellation"),
                              ("LN_HUIST_Ask_Me_To_Confirm_819462", "Ask me to confirm when I leave a meeting"),
                              ("LN_BVA_Summary_647122", "Meeting summary"),
                              ("LN_AutoAssignWR_transToWR_638315", "You have been moved to the waiting room.")]:
                with self.subTest(key=key, text=text):
                    accepted = check(key, text)
                    self.assertEqual((accepted.returncode, accepted.stdout), (0, ""))


if __name__ == "__main__":
    unittest.main()
