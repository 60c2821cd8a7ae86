"""The list of classes to bind names each class that derives from a bindable base, directly or through others, and
leaves out what cannot or must not be named."""

import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "cmake" / "bindable-types"

BASES = """
namespace Kelvane::Core {
class Service : public Object {};
class ProfileSection : public Object {};
class ConfigSection {};
}  // namespace Kelvane::Core
"""


def run(root, sees, lists):
    output = Path(root) / "out" / "types.cpp"
    subprocess.run([sys.executable, "-B", SCRIPT, "--root", root, "--output", output, "--function",
                    "Kelvane::Tools::ListTypes", "--declared-in", "tools/list.hpp", "--sees", *sees, "--lists", *lists],
                   check=True)
    return output


def listed(files, sees=("core", "game"), lists=("core", "game")):
    """The (class, short name) pairs that a scan of a tree of these files lists, in order, and the includes."""
    with tempfile.TemporaryDirectory() as root:
        for name, text in {"core/services/service.hpp": BASES, **files}.items():
            path = Path(root) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        text = run(root, sees, lists).read_text(encoding="utf-8")
    return (re.findall(r'types\.Add<::([\w:]+)>\("(\w+)"\);', text), re.findall(r'#include "([^"]+)"', text))


class BindableTypesTest(unittest.TestCase):
    def test_lists_direct_and_indirect_subclasses_of_each_base(self):
        types, includes = listed({
            "core/a/clock.hpp": """
                namespace Kelvane::Core {
                class Clock final : public Service, public ITickable {};
                /// Not abstract to the scan: the compiler's test leaves such a class out.
                class Driver : public Service { virtual void Send() = 0; };
                }
            """,
            "game/b/radio.hpp": """
                #include "core/a/clock.hpp"
                namespace Kelvane {
                namespace Zovavod {
                class Diary final
                    : public Core::ProfileSection,
                      public IMeta<Core::Clock> {
                 public:
                  struct Page : Core::ConfigSection {};
                };
                class Radio final : public Core::Driver {};
                class Pager final : public Kelvane::Core::Driver {};
                }  // namespace Zovavod
                }  // namespace Kelvane
            """,
        })
        self.assertEqual(types, [
            ("Kelvane::Core::Clock", "Clock"), ("Kelvane::Core::Driver", "Driver"),
            ("Kelvane::Zovavod::Radio", "Radio"), ("Kelvane::Zovavod::Pager", "Pager"),
            ("Kelvane::Zovavod::Diary", "Diary"), ("Kelvane::Zovavod::Diary::Page", "Page"),
        ])
        self.assertEqual(includes, ["core/a/clock.hpp", "core/app/bindable_types.hpp", "game/b/radio.hpp",
                                    "tools/list.hpp"])

    def test_leaves_out_what_must_not_or_cannot_be_named(self):
        types, _ = listed({
            "game/c/left_out.hpp": """
                // class Commented : public Core::Service {};
                namespace Kelvane::Zovavod {
                const char* text = "class Quoted : public Core::Service {";
                template <class T>
                class Generic : public Core::Service {};
                class Concrete final : public Generic<int> {};
                class [[deprecated("Use Concrete")]] Old final : public Core::Service {};
                class Outer {
                  class Hidden final : public Core::Service {};
                 public:
                  class Shown final : public Core::Service {};
                };
                enum class Mode : int { A, B };
                inline void Make() { struct Local : Core::Service {}; }
                namespace {
                class Unnamed final : public Core::Service {};
                }
                class Service final : public Core::Service {};
                class Other final : public Widget {};
                }
            """,
        })
        self.assertEqual(types, [("Kelvane::Zovavod::Concrete", "Concrete"),
                                 ("Kelvane::Zovavod::Outer::Shown", "Shown"), ("Kelvane::Zovavod::Service", "Service")])

    def test_sees_the_lower_layers_but_lists_its_own(self):
        types, _ = listed({
            "game/d/base.hpp": "namespace Kelvane::Zovavod { class Base : public Core::Service {}; }",
            "tools/e/tool.hpp": "namespace Kelvane::Tools { class Tool final : public Zovavod::Base {}; }",
        }, sees=("core", "game", "tools"), lists=("tools",))
        self.assertEqual(types, [("Kelvane::Tools::Tool", "Tool")])

    def test_rewrites_the_source_only_when_the_list_changes(self):
        with tempfile.TemporaryDirectory() as root:
            header = Path(root) / "core" / "services" / "service.hpp"
            header.parent.mkdir(parents=True)
            header.write_text(BASES + "namespace Kelvane::Core { class A final : public Service {}; }\n")
            output = run(root, ["core"], ["core"])
            os.utime(output, (0, 0))
            header.write_text(BASES + "// A comment.\nnamespace Kelvane::Core { class A final : public Service {}; }\n")
            run(root, ["core"], ["core"])
            self.assertEqual(output.stat().st_mtime, 0)
            header.write_text(BASES + "namespace Kelvane::Core { class B final : public Service {}; }\n")
            run(root, ["core"], ["core"])
            self.assertNotEqual(output.stat().st_mtime, 0)
            self.assertIn('types.Add<::Kelvane::Core::B>("B");', output.read_text())


if __name__ == "__main__":
    unittest.main()
