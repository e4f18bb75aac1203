"""Silent sound placeholders: a few MPEG-1 Layer III frames whose side information and main
data are all zero, which every decoder plays as silence. No encoder is needed."""

# 32 kbit/s, 44.1 kHz, mono, no CRC: sync + version 1 + layer III, bitrate index 1, rate 0,
# channel mode 3. A frame is 144 * bitrate / rate bytes, rounded down (no padding bit).
FRAME_HEADER = bytes([0xFF, 0xFB, 0x10, 0xC0])
FRAME_BYTES = 144 * 32000 // 44100
FRAMES = 8  # about 0.2 s: 1152 samples a frame


def silent_mp3(frames=FRAMES):
    frame = FRAME_HEADER + bytes(FRAME_BYTES - len(FRAME_HEADER))
    return frame * frames
