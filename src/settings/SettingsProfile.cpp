/*
 * Turns a settings profile into JSON bytes and back, and reads and writes it as a file. Reading
 * goes through parseProfile, which checks size, JSON syntax, format name and version in that order
 * and throws ProfileError at the first failure. Writing goes from serializeProfile through
 * LineDocument to the disk. Both directions spell their keys with nameOf, so a written name is
 * found again on reading. The remaining functions make values and names fit for display.
 */
#include "settings/SettingsProfile.h"

#include "document/FileProblem.h"

#include "document/LineDocument.h"
#include "document/RegularFile.h"
#include "document/SettingTable.h"
#include "settings/Messages.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <utility>

namespace zarn::profile {

namespace {

const QString kFormatKey = QStringLiteral("format");
const QString kVersionKey = QStringLiteral("formatVersion");
const QString kSettingsKey = QStringLiteral("settings");

QString notAProfile(const QString &why)
{
    return texts::notAProfile.arg(why);
}

} // namespace

namespace {

// The settings in the order of their table, which is that of their enum, then the skin.
template <size_t... Index> constexpr std::array<ProfileKey, kProfileKeyCount> keysInOrder(std::index_sequence<Index...>)
{
    // The cast needs the enum to run from 0 without gaps to kSettingsInTable - 1. The skin fills
    // the one extra place in kProfileKeyCount.
    return {ProfileKey(static_cast<Setting>(Index))..., ProfileKey::skin()};
}

} // namespace

const std::array<ProfileKey, kProfileKeyCount> &profileKeys()
{
    static constexpr std::array<ProfileKey, kProfileKeyCount> keys
        = keysInOrder(std::make_index_sequence<kSettingsInTable>());
    return keys;
}

QString nameOf(ProfileKey key)
{
    const std::optional<Setting> setting = key.setting();
    return setting ? QString::fromLatin1(settingRow(*setting).key) : kSkinName;
}

std::optional<ProfileKey> keyNamed(const QString &name)
{
    // Must stay the inverse of nameOf: a name that nameOf gives but this misses would come out of
    // parseProfile both as a value and as an unknown name.
    if (name == kSkinName)
        return ProfileKey::skin();
    if (const std::optional<Setting> setting = settingNamed(name))
        return *setting;
    return std::nullopt;
}

QString spellingOf(const ProfileName &name)
{
    if (const auto *key = std::get_if<ProfileKey>(&name))
        return nameOf(*key);
    return std::get<UnknownName>(name).spelling;
}

Profile parseProfile(const QByteArray &bytes)
{
    if (bytes.size() > kMaxProfileBytes)
        throw ProfileError(notAProfile(texts::profileTooLarge.arg(kMaxProfileBytes)));
    // Editors on Windows like to begin a UTF-8 file with a byte-order mark, which JSON does not allow.
    const QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // The offset counts from after the removed mark, so 3 is added back to point into the file:
    // offset 10 is reported as 13.
    if (error.error != QJsonParseError::NoError)
        throw ProfileError(notAProfile(texts::profileNotJson.arg(error.offset + (text.size() < bytes.size() ? 3 : 0))));
    if (!document.isObject())
        throw ProfileError(notAProfile(texts::profileNotAnObject));
    const QJsonObject top = document.object();
    if (top.value(kFormatKey) != QJsonValue(kFormatName))
        throw ProfileError(notAProfile(texts::profileFieldNotText.arg(kFormatKey, kFormatName)));
    const QJsonValue version = top.value(kVersionKey);
    // Tested before the exact match, so that version 2 is reported as newer, while 0, the text "1"
    // or a missing field falls through to the next check.
    if (version.isDouble() && version.toDouble() > kFormatVersion)
        throw ProfileError(texts::newerProfile.arg(compactValue(version)).arg(kFormatVersion));
    if (!version.isDouble() || version.toDouble() != kFormatVersion)
        throw ProfileError(notAProfile(texts::profileFieldNotNumber.arg(kVersionKey).arg(kFormatVersion)));
    const QJsonValue settings = top.value(kSettingsKey);
    if (!settings.isObject())
        throw ProfileError(notAProfile(texts::profileFieldNotAnObject.arg(kSettingsKey)));

    const QJsonObject values = settings.toObject();
    Profile profile;
    // Walking the keys instead of the object gives the table's order whatever the order in the
    // file. The kind of each value is not checked here.
    for (const ProfileKey key : profileKeys()) {
        const auto it = values.constFind(nameOf(key));
        if (it != values.constEnd())
            profile.values.emplace_back(key, it.value());
    }
    // An unknown name does not fail the parse; it is kept for the caller to report.
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        if (!keyNamed(it.key()))
            profile.unknownNames << it.key();
    return profile;
}

QByteArray serializeProfile(const Profile &profile)
{
    QJsonObject settings;
    // A key listed twice keeps its last value, since insert replaces. The unknown names are not
    // written.
    for (const auto &[key, value] : profile.values)
        settings.insert(nameOf(key), value);
    QJsonObject top;
    top.insert(kFormatKey, kFormatName);
    top.insert(kVersionKey, kFormatVersion);
    top.insert(kSettingsKey, settings);
    return QJsonDocument(top).toJson(QJsonDocument::Indented);
}

Profile readProfileFile(const QString &path)
{
    // One byte past the limit is enough to know that the file is too large.
    return parseProfile(readRegularBytes(path, kMaxProfileBytes + 1));
}

void writeProfileFile(const Profile &profile, const QString &path)
{
    // Saved as the configuration is: atomically, every line ended by CR LF.
    saveLineDocument(LineDocument::fromBytes(serializeProfile(profile)), path);
}

QString compactValue(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return QStringLiteral("null");
    // QJsonDocument takes only an array or an object at its top, so the value is wrapped and the
    // brackets cut off again: of the 6 bytes of [true] the middle 4 remain.
    const QByteArray json = QJsonDocument(QJsonArray {value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

QString printableName(const QString &name)
{
    constexpr qsizetype kLongest = 60;
    QString shown = name.left(kLongest);
    for (QChar &c : shown)
        if (!c.isPrint())
            c = QLatin1Char('?');
    // Asks the full name, since the shown one is already cut: 61 units give 60 and three dots, 60
    // stay whole.
    if (name.size() > kLongest)
        shown += QStringLiteral("...");
    return shown;
}

QString printableName(const ProfileName &name)
{
    return printableName(spellingOf(name));
}

} // namespace zarn::profile
