#!/usr/bin/env python3
"""Writes the hand-made hostile seeds of hostile/ from the shipped mod_zarn.json.

Run again after the shipped file changes. Every file stays below 256 KiB, the fuzzers' input limit.
A file may carry a skin loader after the marker line @@skinLoader@@ (read_save_fuzzer splits there).
"""
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parents[1]
SHIPPED = (ROOT / "resources/modpack/res_mods/0.9.15.0.1/scripts/client/gui/mods/mod_zarn.json").read_bytes()
MARKER = b"@@skinLoader@@"
KEYS = [
    "battleChat", "cleaner", "resultInformer", "battleGui", "playersPanelState", "noBinoculars",
    "scrollSensitivity", "zoomX", "zoomXSteps", "arcadeScroll", "zoomIndicator", "zoomDistance",
    "arcadeDistance", "artilleryDistance", "squadFunctional", "minimapAnglesFix", "hideDynSquadMessages",
    "showBattleRibbons", "cameraOptions", "noGlideCamera", "noFlashBang", "noShockWave", "defaultZoom",
    "hangar", "autoEquip", "messagesCleaner", "popUpMessages", "systemLog", "battleLoading", "changeTitle",
    "usePlayerPosition", "loginWindow", "autoLogin", "saveServer", "reducedArmor", "enable_flash",
    "sessionStatistic", "autoReset", "daysToBeSaved", "hourOffset", "processOnlyStatBattles", "statBySession",
    "debugButton", "trackUI", "enemysOnly", "arcade", "sniper", "sixthSenseDuration", "heightOffset",
    "defaultZoomValue", "equipKey",
]
PREFIX = b' ${"mod_zarn/skins/'
SKIN_LOADER = (
    b"{\r\n"
    + PREFIX + "default/battleChat.json\"}, // Информер результатов о звершенном бое в чат | Battle Chat - Result Informer\r\n".encode()
    + PREFIX + "default/sessionStatistic.json\"}, // Сессионная статистика | Session Statistic\r\n".encode()
    + PREFIX + "default/systemMessages.json\"} //Обработка сообщений в системном канале | System Channel Messages\r\n".encode()
    + b"}\r\n"
)
lines = SHIPPED.split(b"\r\n")


def quoted(key):
    return b'"' + key.encode() + b'"'


seeds = {
    "shipped.json": SHIPPED,
    "shipped-with-skins.json": SHIPPED + MARKER + SKIN_LOADER,
    "deep-brackets.json": b"[" * 50000 + b"{" * 50000,
    "deep-sections.json": b"".join(b'{"battleChat": {"enable": true,\r\n' for _ in range(3000)),
    "huge-line.json": b'\t"battleChat": {"enable": false, "x": "' + b"a" * 200000 + b'"}\r\n' + SHIPPED,
    "huge-line-no-terminator.json": b"\"zoomXSteps\": [" + b"1, " * 60000 + b"2]",
    "nul-bytes.json": SHIPPED.replace(b"true", b"tr\0ue", 3).replace(b"\t", b"\t\0", 20),
    "every-key-one-line.json": b" ".join(quoted(k) + b": false," for k in KEYS) + b' "enable": false\r\n',
    "keys-in-comments.json": b"".join(b"// " + quoted(k) + b' "enable" false\r\n' for k in KEYS) + SHIPPED,
    "keys-in-comments-after.json": SHIPPED + b"".join(b"// " + quoted(k) + b"\r\n" for k in KEYS),
    "lone-cr.json": SHIPPED.replace(b"\r\n", b"\r"),
    "lf-only.json": SHIPPED.replace(b"\r\n", b"\n"),
    "mixed-terminators.json": b"".join(l + (b"\r\n", b"\n", b"\r", b"\r\r\n")[i % 4] for i, l in enumerate(lines)),
    "section-key-every-line.json": b"\t\"battleChat\": {\r\n" * 12000,
    "enable-nowhere.json": b"\r\n".join(l for l in lines if b'"enable"' not in l),
    "capital-booleans.json": SHIPPED.replace(b"false", b"False").replace(b"true", b"TRUE"),
    "bom-and-invalid-utf8.json": b"\xef\xbb\xbf" + SHIPPED.replace(b"//", b"// \xff\xfe\xc0\x80", 10),
    "utf16le.json": SHIPPED.decode("utf-8").encode("utf-16"),
    "odd-values.json": SHIPPED.replace(b"[2, 4, 6, 8, 12, 16, 25]", b"[2, 4,]")
    .replace(b'"heightOffset": 2', b'"heightOffset": -1.5')
    .replace(b'"arcadeScroll": 3', b'"arcadeScroll": 3,')
    .replace(b"[2, 100]", b"[7]"),
    "truncated.json": SHIPPED[: len(SHIPPED) // 2],
    "skins-hostile.json": SHIPPED
    + MARKER
    + PREFIX + b"battleChat.json\"}\r\n"
    + b"x\r\n" * 3
    + PREFIX + b"\r\n"
    + b'${"mod_zarn/skins/../../x/battleChat.json"}',
    "skins-empty.json": SHIPPED + MARKER,
    "skins-last-line.json": SHIPPED + MARKER + b"{\r\n" + PREFIX + b"default/battleChat.json\"}",
}

out = HERE / "hostile"
out.mkdir(exist_ok=True)
for name, content in seeds.items():
    assert len(content) < 256 * 1024, name
    (out / name).write_bytes(content)
