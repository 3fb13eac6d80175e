#!/usr/bin/env python3
"""Checks that the unwinder finds the frame description of every function of the given programs.

An exception is unwound through the table of .eh_frame_hdr: the unwinder takes the last entry that
starts at or before the address and uses its frame description only if that one covers the
address. A description the table leaves out, or one hidden behind another entry of the same start,
leaves its function without unwinding: an exception thrown there ends the program. Each program is
read as the linker wrote it; every address of every description with code is looked up the way
the unwinder does.

    check_unwind_tables.py PROGRAM...
"""
import bisect
import struct
import sys


def sections(image):
    """Name -> (address, file offset, size) of an ELF64 little-endian file's sections."""
    if image[:4] != b"\x7fELF" or image[4] != 2 or image[5] != 1:
        raise ValueError("not a 64-bit little-endian ELF file")
    shoff, = struct.unpack_from("<Q", image, 0x28)
    shentsize, shnum, shstrndx = struct.unpack_from("<HHH", image, 0x3A)
    headers = [struct.unpack_from("<IIQQQQIIQQ", image, shoff + i * shentsize) for i in range(shnum)]
    names_at = headers[shstrndx][4]
    found = {}
    for name, _type, _flags, addr, offset, size, *_ in headers:
        end = image.index(b"\0", names_at + name)
        found[image[names_at + name:end].decode()] = (addr, offset, size)
    return found


def uleb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def pointer(data, at, encoding, address_of):
    """Reads a pointer of the given DWARF encoding at `at`; returns its value and the next offset."""
    if encoding == 0xFF:
        return None, at
    fmt, size = {0x00: ("<Q", 8), 0x03: ("<I", 4), 0x0B: ("<i", 4), 0x04: ("<Q", 8), 0x0C: ("<q", 8)}[encoding & 0x0F]
    value, = struct.unpack_from(fmt, data, at)
    if encoding & 0x70 == 0x10:  # relative to the field itself
        value += address_of(at)
    elif encoding & 0x70 != 0:
        raise ValueError(f"pointer encoding {encoding:#x} not read here")
    return value, at + size


def descriptions(image, eh_frame):
    """(start, length, address) of every frame description of .eh_frame."""
    base, offset, size = eh_frame
    data = image[offset:offset + size]
    address_of = lambda at: base + at
    encodings = {}
    found = []
    at = 0
    while at + 4 <= len(data):
        length, = struct.unpack_from("<I", data, at)
        if length == 0:
            break
        if length == 0xFFFFFFFF:
            raise ValueError("64-bit .eh_frame records are not read here")
        body = at + 4
        cie_id, = struct.unpack_from("<I", data, body)
        if cie_id == 0:
            augmentation_end = data.index(b"\0", body + 5)
            augmentation = data[body + 5:augmentation_end].decode()
            p = augmentation_end + 1
            _, p = uleb(data, p)  # code alignment
            _, p = uleb(data, p)  # data alignment (its sign does not matter here)
            p = p + 1 if data[body + 4] == 1 else uleb(data, p)[1]  # return address register
            encoding = 0x00
            if augmentation.startswith("z"):
                _, p = uleb(data, p)
                for letter in augmentation[1:]:
                    if letter == "R":
                        encoding = data[p]
                        p += 1
                    elif letter == "L":
                        p += 1
                    elif letter == "P":
                        _, p = pointer(data, p + 1, data[p] & 0x7F, address_of)
                    else:
                        break
            encodings[at] = encoding
        else:
            encoding = encodings[body - cie_id]
            start, p = pointer(data, body + 4, encoding, address_of)
            length_of_code, _ = pointer(data, p, encoding & 0x0F, address_of)
            found.append((start, length_of_code, base + at))
        at = body + length
    return found


def search_table(image, eh_frame_hdr):
    """(start, description address) of the lookup table of .eh_frame_hdr, in its order."""
    base, offset, size = eh_frame_hdr
    data = image[offset:offset + size]
    version, _frame_encoding, count_encoding, table_encoding = data[:4]
    if version != 1 or table_encoding != 0x3B:  # entries relative to the header, 4-byte signed
        raise ValueError(f".eh_frame_hdr version {version}, table encoding {table_encoding:#x} not read here")
    _, p = pointer(data, 4, data[1], lambda at: base + at)
    count, p = pointer(data, p, count_encoding, lambda at: base + at)
    return [tuple(base + v for v in struct.unpack_from("<ii", data, p + 8 * i)) for i in range(count)]


def lost(path):
    """The descriptions with code that the unwinder's lookup does not reach, as messages."""
    with open(path, "rb") as f:
        image = f.read()
    found = sections(image)
    if ".eh_frame_hdr" not in found:
        return [f"{path}: no .eh_frame_hdr"]
    table = search_table(image, found[".eh_frame_hdr"])
    starts = [start for start, _ in table]
    by_address = {address: (start, length) for start, length, address in descriptions(image, found[".eh_frame"])}
    faults = []
    for address, (start, length) in sorted(by_address.items()):
        if length == 0:
            continue
        for pc in (start, start + length - 1):
            i = bisect.bisect_right(starts, pc) - 1
            entry = table[i][1] if i >= 0 else None
            covered = entry in by_address and by_address[entry][0] <= pc < sum(by_address[entry])
            if entry != address and not covered:
                what = "nothing" if entry is None else f"the description at {entry:#x} " \
                       f"({by_address.get(entry, (0, 0))[0]:#x}, {by_address.get(entry, (0, 0))[1]} bytes)"
                faults.append(f"{path}: the code at {pc:#x} (description at {address:#x}, {start:#x}, "
                              f"{length} bytes) is looked up to {what}")
                break
    return faults


def main(paths):
    faults = [fault for path in paths for fault in lost(path)]
    for fault in faults:
        print(fault)
    if not faults:
        print(f"every frame description is found in {len(paths)} programs")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
