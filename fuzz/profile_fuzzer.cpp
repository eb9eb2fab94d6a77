// The settings profile reader on arbitrary bytes, and what it reads applied to the shipped files.
// Checks: reading gives a profile or a ProfileError and nothing else; a plan changes nothing;
// applying changes no line but those of the settings it reports as changed (the skin loader only
// for "skin"), adds or removes no line, and each line then holds the value reported; every
// setting the profile names is either changed, already held, or reported as skipped.
#include "FuzzServices.h"
#include "assembly/WindowLogic.h"
#include "document/SettingTable.h"
#include "settings/ProfileApplication.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <variant>

namespace {

using namespace zarn;

[[noreturn]] void fail(const char *what, int line = -1)
{
    std::fprintf(stderr, "invariant broken: %s (line %d)\n", what, line);
    std::abort();
}

// A game folder holding the shipped configuration, skin loader and skin folders, read once per
// input by a form that lives as long as the fuzzer.
struct Setup {
    fuzz::QuietServices services;
    WindowLogic assembled {services};
    SettingsForm &form = assembled.form();

    Setup()
    {
        QByteArray pattern = QDir(QStringLiteral("/dev/shm")).exists()
            ? QByteArrayLiteral("/dev/shm/zarn-profile-XXXXXX")
            : QDir::tempPath().toUtf8() + "/zarn-profile-XXXXXX";
        if (!mkdtemp(pattern.data()))
            fail("cannot create the game folder");
        const QString root = QString::fromUtf8(pattern);
        const QString tail = QStringLiteral("/res_mods/0.9.15.0.1/scripts/client/gui/mods");
        const QString shipped = QStringLiteral(ZARN_MODPACK_DIR) + tail;
        const QString mods = root + tail;
        for (const QString &skin :
            QDir(shipped + QStringLiteral("/mod_zarn/skins")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QDir().mkpath(mods + QStringLiteral("/mod_zarn/skins/") + skin);
        for (const char *file : {"/mod_zarn.json", "/mod_zarn/skins/skinLoader.json"})
            if (!QFile::copy(shipped + QLatin1String(file), mods + QLatin1String(file)))
                fail("cannot copy the shipped files");
        form.setGameFolderText(root + QLatin1Char('\\'));
    }

    void read()
    {
        form.reset();
        if (!form.read())
            fail("the shipped file did not read");
    }
};

Setup &setup()
{
    static int argc = 1;
    static char name[] = "profile_fuzzer";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    static Setup instance;
    return instance;
}

std::set<profile::ProfileKey> keysOf(const profile::Outcome &outcome)
{
    std::set<profile::ProfileKey> keys;
    for (const profile::Change &change : outcome.changes)
        keys.insert(change.key);
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Setup &s = setup();
    profile::Profile read;
    try {
        read = profile::parseProfile(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    } catch (const profile::ProfileError &) {
        return 0;
    }

    s.read();
    SettingsForm &form = s.form;
    const LineDocument config = form.configDocument();
    const LineDocument skins = form.skinLoaderDocument();

    const profile::Outcome plan = profile::planProfile(form, read);
    if (form.configDocument() != config || form.skinLoaderDocument() != skins)
        fail("a plan changed a document");

    const profile::Outcome applied = profile::applyProfile(form, read);
    if (s.services.errors != 0)
        fail("applying showed an error");
    const std::set<profile::ProfileKey> changed = keysOf(applied);
    for (const profile::ProfileKey key : changed)
        if (!keysOf(plan).count(key))
            fail("applying changed a setting the plan did not name");
    if (form.configDocument().lineCount() != config.lineCount())
        fail("applying added or removed a line");
    std::set<int> ownLines;
    for (const profile::ProfileKey key : changed)
        if (const std::optional<Setting> setting = key.setting())
            ownLines.insert(form.lineOf(*setting));
    for (int i = 0; i < form.configDocument().lineCount(); ++i)
        if (form.configDocument().lineView(i) != config.lineView(i) && !ownLines.count(i))
            fail("applying changed a line of no changed setting", i);
    if (form.skinLoaderDocument() != skins && !changed.count(profile::ProfileKey::skin()))
        fail("applying changed the skin loader without a new skin");

    // What the lines now hold is what was reported; a setting named but not reported is held
    // already or was skipped.
    const profile::Profile after = profile::profileOfForm(form);
    for (const profile::Change &change : applied.changes) {
        const QJsonValue *now = after.find(change.key);
        if (!now || *now != change.after)
            fail("a changed line does not hold the reported value");
    }
    std::set<profile::ProfileKey> skipped;
    for (const profile::Skipped &skip : applied.skipped)
        if (const auto *key = std::get_if<profile::ProfileKey>(&skip.name))
            skipped.insert(*key);
    for (const auto &[key, value] : read.values) {
        const QJsonValue *now = after.find(key);
        if (!changed.count(key) && !skipped.count(key) && !(now && *now == value))
            fail("a setting was neither set, held nor skipped");
    }
    return 0;
}
