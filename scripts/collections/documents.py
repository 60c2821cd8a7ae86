"""Writes the documents that follow from the catalogue: the card item settings in Common.json, the names of sets and
cards in both languages, the sources of the sets' art, and the point layouts of the claim popups."""

import json
import re
from pathlib import Path

import pictures
from catalogue import SETS, legendary

ASSETS = Path(__file__).resolve().parents[2] / "assets"
# Motifs that lie flat, which the camera sees from higher up.
FLAT = {"pizza", "pizza_slice", "pizza_box", "cookie", "pie", "record", "blanket", "lily_pad", "compass", "sandwich",
        "planks", "egg_box", "sausage", "model props/puddle", "model buildings/pond/jetty_1",
        "model buildings/mill/flour_cart_1"}
CARDS = [f"card_{n}" for n in range(1, 10)]
PARTICLES = {"Green": "#70D93D", "Blue": "#5CBDFF", "Orange": "#FFAD33", "Red": "#FF6B66", "Violet": "#B880FF"}


def title_key(set_):
    return f"collection.{set_.id}.title.zovavod"


def card_key(set_, card):
    return f"collection.{set_.id}.{card}.zovavod"


def art(set_, name):
    return f"sprites/collections/{set_.id}/{name}"


def write_json(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)


def line(value):
    return json.dumps(value, ensure_ascii=False)


def item_settings():
    """The "Collections" of Common.json, one line a card."""
    rows = []
    for set_ in SETS:
        items = ",\n".join(
            "        " + line({"Id": card, "Name": card, "Quality": "Legendary" if legendary(set_, index) else "Common",
                               "Icon": art(set_, card)})
            for index, card in enumerate(CARDS))
        rows.append(f'    {{\n      "Name": "{set_.id}",\n      "Items": [\n{items}\n      ]\n    }}')
    return '  "Collections": [\n' + ",\n".join(rows) + "\n  ],\n"


def write_common():
    path = ASSETS / "Configs/Common.json"
    text = re.sub(r'  "Collections": \[.*?\n  \],\n', "", path.read_text(), flags=re.S)
    text = text.replace('  "NonConsumables":', item_settings() + '  "NonConsumables":', 1)
    path.write_text(text)


def write_names():
    for language in ("en", "de"):
        texts = {}
        for set_ in SETS:
            texts[title_key(set_)] = getattr(set_, language)
            for card, data in zip(CARDS, set_.cards):
                texts[card_key(set_, card)] = data[language]
        body = ",\n".join(f"  {line(key)}: {line(value)}" for key, value in texts.items())
        write_json(ASSETS / f"texts/{language}/collection_cards.json",
                   "// Made by scripts/make-collection-art from its catalogue: edit the catalogue, not this.\n{\n"
                   + body + "\n}\n")


def write_sources():
    entries = []
    for set_ in SETS:
        cards = []
        for index, card in enumerate(CARDS):
            quality = "legendary" if legendary(set_, index) else "common"
            cards.append({"Id": card, "Source": {
                "DescriptionKey": card_key(set_, card),
                "Icon": art(set_, card),
                "Background": art(set_, "card_background"),
                "BackgroundPattern": art(set_, "card_pattern"),
                "BackgroundGlow": f"sprites/collections/glow_{quality}",
                "InitialIconScale": 0.7,
                "PreviewIconScale": 1,
                "PreviewParticlesColor": set_.particles}})
        source = {"_data": {
            "DescriptionKey": title_key(set_),
            "Icon": art(set_, "icon"),
            "Background": art(set_, "background"),
            "RewardBackground": art(set_, "reward_background"),
            "DescriptionBackground": art(set_, "title"),
            "DescriptionMaterial": "title",
            "AnchoredPosition": [0, 0]},
            "_cards": cards}
        rows = ",\n".join("    " + line(card) for card in cards)
        data = json.dumps(source["_data"], ensure_ascii=False, indent=2).replace("\n", "\n  ")
        write_json(ASSETS / f"collections/sets/{set_.id}.json",
                   f"// The art of the set \"{set_.id}\" and of its cards.\n"
                   f'{{\n  "_data": {data},\n  "_cards": [\n{rows}\n  ]\n}}\n')
        entries.append({"Id": set_.id, "GroupLabel": f"collection_{set_.id}", "Source": f"collections/sets/{set_.id}"})
    sources = ",\n".join("    " + line(entry) for entry in entries)
    frames = ",\n".join(
        "      " + line({"Quality": quality, "Frame": f"sprites/collections/frame_{quality.lower()}",
                         "LockedFrame": f"sprites/collections/frame_{quality.lower()}_locked"})
        for quality in ("Common", "Legendary"))
    colours = ",\n".join("    " + line({"Type": name, "Color": colour}) for name, colour in PARTICLES.items())
    write_json(ASSETS / "meta/CollectionsSourcesConfig.json",
               "// Where the art of each card set lies, the look of a locked set (its title's ribbon and font), the card\n"
               "// frames by quality and the colours of a previewed card's particles. Made by scripts/make-collection-art.\n"
               f'{{\n  "_sources": [\n{sources}\n  ],\n'
               '  "_lockedCollectionData": {"DescriptionBackground": "sprites/collections/title_locked", '
               '"DescriptionMaterial": "caption"},\n'
               f'  "_frames": {{\n    "_datas": [\n{frames}\n    ]\n  }},\n'
               f'  "_previewParticlesColors": [\n{colours}\n  ]\n}}\n')


def card_points(count):
    """Cards in rows of at most four (five from nine cards on), the rows centred, smaller as there are more."""
    per_row = 4 if count <= 8 else 5
    rows = [per_row] * (count // per_row) + ([count % per_row] if count % per_row else [])
    if count in (5, 6):
        rows = [3, count - 3]
    scale = {1: 1.25, 2: 1.1, 3: 1.0, 4: 0.9}.get(count, 0.8 if count <= 8 else 0.7)
    width, height = 250 * scale, 340 * scale
    points = []
    for row, size in enumerate(rows):
        y = (len(rows) - 1) / 2 * height - row * height
        points += [(round((index - (size - 1) / 2) * width), round(y)) for index in range(size)]
    return points, scale


def write_points():
    counts = range(1, 13)
    setups = ",\n".join(
        "      " + line({"Amount": count, "Points": [f"#Cards{count}/Point{n}" for n in range(1, count + 1)]})
        for count in counts)
    children = []
    for count in counts:
        points, scale = card_points(count)
        kids = ", ".join(line({"name": f"Point{n}", "at": list(at), "scale": scale}) for n, at in enumerate(points, 1))
        children.append(f'    {{ "name": "Cards{count}", "children": [{kids}] }}')
    write_json(ASSETS / "templates/meta/collections/card_points.json",
               "// Where the cards of a claim stand, for each number of cards from one to twelve: the points of\n"
               '// "CardsN" in order, with the scale of each card. A larger claim takes the layout of twelve.\n'
               '{\n  "name": "CardPoints", "size": [1000, 1000],\n'
               f'  "components": {{ "RewardPointsSource": {{ "_pointsSetups": [\n{setups}\n  ] }} }},\n'
               '  "children": [\n' + ",\n".join(children) + "\n  ]\n}\n")


def write_all():
    write_common()
    write_names()
    write_sources()
    write_points()
    write_card_models()
    write_set_icons()
    pictures.write_all(ASSETS)


def write_card_models():
    """A model and a portrait for each card's icon, and the set's icon: its last card seen closer."""
    from motifs import shapes_of
    for set_ in SETS:
        for card, data in zip(CARDS, set_.cards):
            shapes = ",\n".join("    " + line(item) for item in shapes_of(data["motif"]))
            write_json(ASSETS / f"models/cards/{set_.id}/{card}.json",
                       f"// {data['en']}: {data['motif']}. Made by scripts/make-collection-art.\n"
                       f'{{\n  "Shapes": [\n{shapes}\n  ]\n}}\n')
            word = data["motif"].split()[0]
            flat = word in FLAT or data["motif"] in FLAT
            turn = [44, -18, 0] if flat else [18, -24, 0] if word == "model" else [16, -20, 0]
            write_json(ASSETS / f"sprites/collections/{set_.id}/{card}.json",
                       line({"Model": f"models/cards/{set_.id}/{card}", "Turn": turn, "Outline": 0.022,
                             "OutlineColor": "#FFF8E3", "Pixels": 256}) + "\n")


def write_set_icons():
    """A set's icon: its first legendary card in front of two of its common ones."""
    for set_ in SETS:
        first = 9 - set_.legendary + 1
        shapes = [{"Model": f"models/cards/{set_.id}/card_2", "At": [-0.62, 0, 0.45], "Size": [0.7, 0.7, 0.7]},
                  {"Model": f"models/cards/{set_.id}/card_5", "At": [0.62, 0, 0.45], "Size": [0.7, 0.7, 0.7]},
                  {"Model": f"models/cards/{set_.id}/card_{first}", "At": [0, 0, -0.2]}]
        body = ",\n".join("    " + line(item) for item in shapes)
        write_json(ASSETS / f"models/cards/{set_.id}/icon.json",
                   f'// The icon of the set "{set_.id}". Made by scripts/make-collection-art.\n{{\n  "Shapes": [\n{body}\n  ]\n}}\n')
        write_json(ASSETS / f"sprites/collections/{set_.id}/icon.json",
                   line({"Model": f"models/cards/{set_.id}/icon", "Turn": [18, -20, 0], "Outline": 0.02,
                         "OutlineColor": "#FFF8E3", "Pixels": 320}) + "\n")
