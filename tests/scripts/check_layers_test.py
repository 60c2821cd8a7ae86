"""The layer check refuses a layer, or a feature of the framework or of the game, that includes upwards or sideways, and
passes the rest."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "check-layers"


def check(files):
    """Runs the check over a tree of the given files and contents; gives its complaints, one a line."""
    with tempfile.TemporaryDirectory() as root:
        for name, text in files.items():
            path = Path(root) / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        result = subprocess.run([sys.executable, "-B", SCRIPT, root], capture_output=True, text=True, check=False)
        return result.stderr.strip()


class CheckLayersTest(unittest.TestCase):
    def test_includes_downwards_pass(self):
        self.assertEqual(check({
            "game/starter/app.cpp": '#include "game/core_game/rules/level.hpp"\n#include "core/profile/profile.hpp"\n',
            "game/core_game/rules/level.cpp": '#include "game/core_game/rules/level.hpp"\n#include "game/data/levels/info.hpp"\n',
            "game/meta/home.cpp": '#include "game/popups/popups_controller.hpp"\n',
            "game/core_game/hud/hud.cpp": '#include "game/meta/collections/counters.hpp"\n',
            "game/core_game/scene/spawner.cpp": '#include "game/core_game/view/view.hpp"\n#include "game/core_game/rules/a.hpp"\n',
            "core/collections/service.cpp": '#include "core/wallet/wallet.hpp"\n',
            "core/profile/profile.cpp": '#include "core/profile/profile.hpp"\n#include "engine/base/errors.hpp"\n',
            "core/campaigns/runner.cpp": '#include "core/marketing/product.hpp"\n#include "core/common/ids.hpp"\n',
            "core/app/installer.cpp": '#include "core/campaigns/runner.hpp"\n#include "core/wheel/offer.hpp"\n',
            "core/battle_pass/pass.cpp": '#include "core/campaigns/runner.hpp"\n#include "core/wallet/wallet.hpp"\n',
            "game/data/events/progress.cpp": '#include "game/data/levels/saved_level.hpp"\n',
            "game/data/current/levels.cpp": '#include "game/data/events/progress.hpp"\n#include "game/data/meta/a.hpp"\n',
        }), "")

    def test_each_wrong_include_is_named(self):
        cases = [
            ("game/data/levels/info.cpp", '#include "game/core_game/rules/level.hpp"', "data/ must not include core_game/"),
            ("game/core_game/rules/level.cpp", '#include "game/meta/home.hpp"', "which stands beside it"),
            ("game/core_game/rules/state.cpp", '#include "game/core_game/scene/spawner.hpp"', "level's rules/ must not"),
            ("game/core_game/sounds/a.cpp", '#include "game/core_game/lighting/b.hpp"', "which stands beside it"),
            ("game/core_game/installer.cpp", '#include "game/core_game/hud/a.hpp"', "lies in no feature of the level's"),
            ("game/popups/popup.cpp", '#include "game/starter/app.hpp"', "which stands above it"),
            ("game/shop/shop.cpp", '#include "game/data/levels/info.hpp"', "lies in no feature"),
            ("core/profile/profile.cpp", '#include "game/data/levels/info.hpp"', "core/ must not include game/"),
            ("core/common/ids.hpp", '#include "core/app/installer.hpp"', "framework's common/ must not include app/"),
            ("core/marketing/product.cpp", '#include "core/campaigns/runner.hpp"', "which stands above it"),
            ("core/levels/levels.cpp", '#include "core/wallet/wallet.hpp"', "which stands beside it"),
            ("core/campaigns/runner.cpp", '#include "core/battle_pass/pass.hpp"', "which stands above it"),
            ("core/components.cpp", '#include "core/app/components.hpp"', "lies in no feature of the framework's"),
            ("core/shop/shop.cpp", '#include "core/common/ids.hpp"', "lies in no feature"),
            ("game/ui/widget.cpp", "#include <SDL2/SDL.h>", "may only be included by the engine"),
            ("game/meta/collections/manager.cpp", '#include "game/meta/home/page.hpp"', "farm's collections/ must not"),
            ("game/meta/home/page.cpp", '#include "game/meta/areas/page.hpp"', "farm's home/ must not include areas/"),
            ("game/meta/installer.cpp", '#include "game/meta/home/page.hpp"', "lies in no feature of the farm's"),
            ("core/collections/service.cpp", '#include "game/data/levels/info.hpp"', "must not include game/"),
            ("game/data/levels/info.cpp", '#include "game/data/current/levels.hpp"', "records' levels/ must not include"),
            ("game/data/events/config.cpp", '#include "game/data/space_league/a.hpp"', "which stands beside it"),
            ("game/data/rewards/bonus.cpp", '#include "game/data/collections/card.hpp"', "which stands above it"),
            ("game/data/shop/shop.cpp", '#include "game/data/levels/info.hpp"', "lies in no feature of the records'"),
        ]
        for file, line, complaint in cases:
            with self.subTest(file=file, line=line):
                output = check({file: line + "\n"})
                self.assertIn(f"{file}:1: ", output)
                self.assertIn(complaint, output)

    def test_subfolders_without_an_order_include_in_one_direction(self):
        self.assertEqual(check({
            "engine/ui/canvas.cpp": '#include "engine/input/event_system.hpp"\n',
            "engine/runtime/engine.cpp": '#include "engine/ui/canvas.hpp"\n#include "engine/input/event_system.hpp"\n',
        }), "")
        output = check({
            "engine/ui/canvas.cpp": '#include "engine/input/event_system.hpp"\n',
            "engine/input/event_system.cpp": '#include "engine/scene/node.hpp"\n',
            "engine/scene/node.cpp": '#include "engine/ui/canvas.hpp"\n',
        })
        for file, other in [("engine/ui/canvas.cpp", "input/"), ("engine/input/event_system.cpp", "scene/"),
                            ("engine/scene/node.cpp", "ui/")]:
            self.assertIn(f"{file}:1: engine/{file.split('/')[1]}/ must not include {other}: input/, scene/, ui/ include "
                          "one another in a circle", output)

    def test_own_files_of_a_folder_and_its_subfolders_include_in_one_direction(self):
        self.assertEqual(check({
            "sdk/manager.hpp": '#include "sdk/storage/cache.hpp"\n#include "sdk/api.hpp"\n',
            "sdk/manager.cpp": '#include "sdk/manager.hpp"\n#include "sdk/presenter/overlay.hpp"\n',
            "sdk/storage/cache.hpp": '#include "sdk/api.hpp"\n',
            "sdk/presenter/overlay.cpp": '#include "sdk/storage/cache.hpp"\n#include "sdk/api.hpp"\n',
            # Two of the folder's own files may include each other, as two files of one subfolder may.
            "sdk/log.cpp": '#include "sdk/log.hpp"\n#include "sdk/queue.hpp"\n',
            "sdk/queue.cpp": '#include "sdk/queue.hpp"\n#include "sdk/log.hpp"\n',
        }), "")
        # A source includes its folder's header that includes the source's folder; another's header counts with it.
        output = check({
            "sdk/manager.hpp": '#include "sdk/storage/cache.hpp"\n',
            "sdk/storage/content.cpp": '#include "sdk/manager.hpp"\n',
            "sdk/components.cpp": '#include "sdk/presenter/overlay.hpp"\n',
            "sdk/presenter/overlay.cpp": '#include "sdk/components.hpp"\n',
        })
        self.assertEqual(output.splitlines(), [
            "sdk/components.cpp:1: sdk/components.hpp must not include presenter/: components.hpp, presenter/ include one "
            "another in a circle",
            "sdk/presenter/overlay.cpp:1: sdk/presenter/ must not include components.hpp: components.hpp, presenter/ "
            "include one another in a circle",
            "sdk/manager.hpp:1: sdk/manager.hpp must not include storage/: manager.hpp, storage/ include one another in "
            "a circle",
            "sdk/storage/content.cpp:1: sdk/storage/ must not include manager.hpp: manager.hpp, storage/ include one "
            "another in a circle",
        ])
        # A circle through two of the folder's own files counts too.
        self.assertIn("engine/host/plugin/stand_in.cpp:1: engine/host/plugin/ must not include host.hpp", check({
            "engine/host/plugin/stand_in.cpp": '#include "engine/host/host.hpp"\n',
            "engine/host/host.cpp": '#include "engine/host/bridge.hpp"\n',
            "engine/host/bridge.cpp": '#include "engine/host/plugin/stand_in.hpp"\n',
        }))


if __name__ == "__main__":
    unittest.main()
