// The manifest the build writes beside the carried archive names each file of the pack tree with
// its size and SHA-256, and nothing else.
#include "InstallTestSupport.h"
#include "TestSupport.h"

#include "install/ModPack.h"

#include <QCryptographicHash>
#include <gtest/gtest.h>

namespace zarn::test {
namespace {

TEST(ModPackManifestTest, NamesEveryFileOfThePackTreeWithItsSizeAndChecksum)
{
    const std::optional<QMap<QString, PackFile>> manifest = readManifest(embeddedPack().manifest);
    ASSERT_TRUE(manifest.has_value());
    QMap<QString, PackFile> expected;
    // Folders stand in this tree as "<dir>" and are skipped below, since the manifest holds files
    // only.
    const QMap<QString, QByteArray> tree = shippedTree();
    for (auto it = tree.cbegin(); it != tree.cend(); ++it)
        if (it.value() != "<dir>")
            expected.insert(it.key(),
                PackFile {it.value().size(), QCryptographicHash::hash(it.value(), QCryptographicHash::Sha256)});
    // Has to hold before the loop: value() gives a default PackFile for a missing key, so a
    // missing name would show up as a wrong size.
    ASSERT_EQ(manifest->keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        EXPECT_EQ(manifest->value(it.key()).size, it->size) << it.key().toStdString();
        EXPECT_EQ(manifest->value(it.key()).sha256, it->sha256) << it.key().toStdString();
    }
}

TEST(ModPackManifestTest, ALineThatIsNotOfTheFormIsNoManifest)
{
    const QByteArray hash(64, 'a');
    // The well-formed line passes, so each refusal below comes from its one departure from it.
    EXPECT_TRUE(readManifest(hash + " 3 res_mods/a.txt\n").has_value());
    // In order: no checksum or size, a size in letters, no name, a negative size, 63 digits
    // instead of 64, and one name listed twice.
    for (const QByteArray &text :
        {QByteArray("res_mods/a.txt\n"), hash + " three res_mods/a.txt\n", hash + " 3\n", hash + " -1 res_mods/a.txt\n",
            QByteArray(63, 'a') + " 3 res_mods/a.txt\n", hash + " 3 res_mods/a.txt\n" + hash + " 4 res_mods/a.txt\n"})
        EXPECT_FALSE(readManifest(text).has_value()) << text.toStdString();
}

} // namespace
} // namespace zarn::test
