"""extract_face.py COLLECTION INDEX OUTPUT: copies one face of a font collection into a font file."""

import struct
import sys
from pathlib import Path

HEADER_SIZE = 12
TABLE_RECORD = struct.Struct(">4sIII")  # tag, checksum, offset, length


def extract_face(collection, index):
    (start,) = struct.unpack_from(">I", collection, HEADER_SIZE + 4 * index)
    (table_count,) = struct.unpack_from(">H", collection, start + 4)
    directory_size = HEADER_SIZE + table_count * TABLE_RECORD.size
    records = collection[start + HEADER_SIZE : start + directory_size]

    directory = bytearray(collection[start : start + HEADER_SIZE])
    tables = bytearray()
    for tag, checksum, offset, length in TABLE_RECORD.iter_unpack(records):
        directory += TABLE_RECORD.pack(tag, checksum, directory_size + len(tables), length)
        tables += collection[offset : offset + length] + bytes(-length % 4)
    return directory + tables


if __name__ == "__main__":
    source, index, output = sys.argv[1:]
    Path(output).write_bytes(extract_face(Path(source).read_bytes(), int(index)))
