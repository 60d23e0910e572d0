#!/usr/bin/env python3
"""Writes the fuzzers' seed corpus (fuzz/corpus/<target>/): small, hand-made inputs that reach the
main paths of each reader. Run it from anywhere; it rewrites the folders in full."""
import math
import os
import shutil
import struct

here = os.path.dirname(os.path.abspath(__file__))


def write(target, name, data):
    folder = os.path.join(here, "corpus", target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


# --- sound images: WAV in the formats SDL reads, a few dozen frames each ---
def riff(fmt_chunk, data, extra_chunks=b""):
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt_chunk)) + fmt_chunk + extra_chunks
    body += b"data" + struct.pack("<I", len(data)) + data
    if len(data) % 2:
        body += b"\0"
    return b"RIFF" + struct.pack("<I", len(body)) + body


def fmt(tag, channels, rate, bits, block=None, extra=None):
    block = block or channels * bits // 8
    chunk = struct.pack("<HHIIHH", tag, channels, rate, rate * block, block, bits)
    if extra is not None:
        chunk += struct.pack("<H", len(extra)) + extra
    return chunk


def sine(n, scale, offset=0):
    return [int(offset + scale * math.sin(i * 0.3)) for i in range(n)]


def sounds():
    write("geluid", "pcm8_mono_8000.wav", riff(fmt(1, 1, 8000, 8), bytes(sine(64, 100, 128))))
    write("geluid", "pcm16_stereo_44100.wav",
          riff(fmt(1, 2, 44100, 16), b"".join(struct.pack("<hh", s, -s) for s in sine(48, 20000))))
    write("geluid", "pcm16_mono_22050_list.wav",
          riff(fmt(1, 1, 22050, 16), b"".join(struct.pack("<h", s) for s in sine(40, 9000)),
               extra_chunks=b"LIST" + struct.pack("<I", 12) + b"INFOISFT\0\0\0\0"))
    write("geluid", "pcm24_mono_48000.wav",
          riff(fmt(1, 1, 48000, 24), b"".join(struct.pack("<i", s)[:3] for s in sine(32, 3000000))))
    write("geluid", "float32_stereo_11025.wav",
          riff(fmt(3, 2, 11025, 32), b"".join(struct.pack("<ff", s / 100, -s / 100) for s in sine(32, 50))))
    write("geluid", "mulaw_mono_8000.wav", riff(fmt(7, 1, 8000, 8, extra=b""), bytes((i * 37) % 256 for i in range(64))))
    write("geluid", "alaw_mono_8000.wav", riff(fmt(6, 1, 8000, 8, extra=b""), bytes((i * 53) % 256 for i in range(64))))
    # IMA ADPCM: 4 bits per sample, one block of 256 bytes holds 505 samples.
    write("geluid", "ima_adpcm_mono.wav",
          riff(fmt(0x11, 1, 8000, 4, block=256, extra=struct.pack("<H", 505)),
               struct.pack("<hBB", 0, 0, 0) + bytes((i * 29) % 256 for i in range(252))))
    # Microsoft ADPCM with its seven standard coefficient pairs.
    coeffs = [(256, 0), (512, -256), (0, 0), (192, 64), (240, 0), (460, -208), (392, -232)]
    ms_extra = struct.pack("<HH", 500, len(coeffs)) + b"".join(struct.pack("<hh", a, b) for a, b in coeffs)
    write("geluid", "ms_adpcm_mono.wav",
          riff(fmt(2, 1, 8000, 4, block=256, extra=ms_extra),
               struct.pack("<Bhhh", 0, 16, 0, 0) + bytes((i * 41) % 256 for i in range(249))))
    # Cut short inside the data, and only a header.
    whole = riff(fmt(1, 1, 16000, 16), b"".join(struct.pack("<h", s) for s in sine(64, 8000)))
    write("geluid", "cut_short.wav", whole[:80])
    write("geluid", "header_only.wav", whole[:44])


# --- help text: Windows-1252 with every kind of line end ---
def help_texts():
    write("helptekst", "crlf.txt", b"Help\r\n\r\nKies een getal\r\nMaak het \x93groter\x94 \x96 of kleiner.\r\n")
    write("helptekst", "mixed_ends.txt", b"een\rtwee\ndrie\r\n\n\rvier\x85 \x80 \xe9\xeb\xef\r")
    write("helptekst", "no_end.txt", b"Tot ziens")
    write("helptekst", "undefined_bytes.txt", b"\x81\x8d\x8f\x90\x9d\r\n\x00\xff\r\n")
    write("helptekst", "many_lines.txt", b"\r\n".join(b"regel %d" % i for i in range(40)))


def windows1252():
    write("windows1252", "all_bytes.bin", bytes(range(256)))
    write("windows1252", "text.txt", "\x80 200, \x84gr\xf6ter\x93 \x85 \x99".encode("latin-1"))


# --- tunes: Standard MIDI Files ---
def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, 0x80 | (n & 0x7F))
        n >>= 7
    return bytes(out)


def track(events):
    body = b"".join(vlq(delta) + ev for delta, ev in events)
    return b"MTrk" + struct.pack(">I", len(body)) + body


def smf(fmt_, division, tracks):
    return b"MThd" + struct.pack(">IHHH", 6, fmt_, len(tracks), division) + b"".join(tracks)


END = b"\xff\x2f\x00"


def tempo(us):
    return b"\xff\x51\x03" + us.to_bytes(3, "big")


def tunes():
    notes = [(0, b"\x90\x3c\x40"), (96, b"\x80\x3c\x40"), (0, b"\x90\x3e\x40"), (96, b"\x80\x3e\x40")]
    write("mididuur", "format0.mid", smf(0, 96, [track([(0, tempo(400000))] + notes + [(0, END)])]))
    write("mididuur", "format1_tempo_changes.mid",
          smf(1, 480, [track([(0, tempo(500000)), (960, tempo(250000)), (480, b"\xff\x58\x04\x04\x02\x18\x08"), (0, END)]),
                       track([(0, b"\xc0\x05"), (0, b"\x90\x40\x50"), (480, b"\x40\x00"), (0, b"\x43\x50"),
                              (960, b"\x43\x00"), (0, b"\xe0\x00\x40"), (10, END)])]))
    write("mididuur", "running_status_sysex.mid",
          smf(0, 120, [track([(0, b"\xf0\x05\x7e\x7f\x09\x01\xf7"), (0, b"\x90\x30\x60"), (120, b"\x34\x60"),
                              (120, b"\x30\x00"), (0, b"\x34\x00"), (0, b"\xf7\x02\x01\x02"),
                              (0, b"\xff\x03\x04Deun"), (240, END)])]))
    write("mididuur", "smpte.mid", smf(0, ((256 - 25) << 8) | 40, [track(notes + [(0, END)])]))
    write("mididuur", "other_chunk.mid",
          b"MThd" + struct.pack(">IHHH", 8, 1, 2, 192) + b"\0\0" + b"XTRA" + struct.pack(">I", 3) + b"abc"
          + track(notes + [(0, END)]))
    write("mididuur", "no_end_event.mid", smf(0, 96, [track(notes)]))


if __name__ == "__main__":
    shutil.rmtree(os.path.join(here, "corpus"), ignore_errors=True)
    sounds()
    help_texts()
    windows1252()
    tunes()
