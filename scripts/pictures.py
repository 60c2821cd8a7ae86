"""Turns the driver's screenshots into the pictures that the scripts make, with ImageMagick, which it installs."""

import subprocess
from pathlib import Path

subprocess.run([Path(__file__).resolve().parent / "setup", "pictures"], check=True)


def convert(*arguments):
    subprocess.run(["convert", *map(str, arguments)], check=True)


def contact_sheet(shots, sheet, columns=8, width=270):
    """Every shot shrunk to WIDTH pixels and labelled with its name, COLUMNS in a row."""
    subprocess.run(["montage", *map(str, shots), "-label", "%t", "-geometry", f"{width}x+6+6", "-tile", f"{columns}x",
                    "-pointsize", "14", "-background", "white", "-depth", "8", "-strip", str(sheet)], check=True)
