"""make_samples.py FOLDER: writes the pictures and archives that the format tests read."""

import os
import struct
import sys
import zipfile
import zlib

from PIL import Image

os.makedirs(sys.argv[1], exist_ok=True)
os.chdir(sys.argv[1])

orange = Image.new("RGB", (16, 8), (255, 128, 0))
for extension in ("png", "jpg", "bmp", "gif", "tif", "ico", "ppm"):
    orange.save(f"orange.{extension}")
Image.new("RGBA", (1, 1), (200, 100, 50, 128)).save("translucent.png")
for extension in ("png", "gif"):
    Image.new("P", (1, 1)).save(f"keyed.{extension}", transparency=0)


def claim_size(extension, patch, name="huge"):
    """A small picture whose header says 20,000 x 20,000."""
    with open(f"orange.{extension}", "rb") as file:
        data = bytearray(file.read())
    patch(data, 20000)
    with open(f"{name}.{extension}", "wb") as file:
        file.write(data)


def patch_png(data, side):
    struct.pack_into(">II", data, 16, side, side)
    struct.pack_into(">I", data, 29, zlib.crc32(data[12:29]))


def patch_tiff(data, side):
    (directory,) = struct.unpack_from("<I", data, 4)
    for entry in (0, 1):  # Width and height come first.
        struct.pack_into("<H", data, directory + 2 + 12 * entry + 8, side)


def patch_gif_frame(data, _):
    struct.pack_into("<HH", data, data.index(b",\0\0\0\0") + 5, 65535, 65535)


claim_size("png", patch_png)
claim_size("jpg", lambda data, side: struct.pack_into(">HH", data, data.index(b"\xff\xc0") + 5, side, side))
claim_size("bmp", lambda data, side: struct.pack_into("<II", data, 18, side, side))
claim_size("gif", lambda data, side: struct.pack_into("<HH", data, 6, side, side))
claim_size("tif", patch_tiff)
claim_size("gif", patch_gif_frame, "huge-frame")

zipfile.ZipFile("empty.zip", "w").close()
with zipfile.ZipFile("archive.zip", "w", zipfile.ZIP_DEFLATED) as archive:
    archive.writestr("Folder/", "")
    archive.writestr("Folder/Text.TXT", "deflated " * 100)
    archive.writestr("stored", "as it is", zipfile.ZIP_STORED)
