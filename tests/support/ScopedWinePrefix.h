#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <optional>

namespace zarn::test {

// Sets or unsets the process's WINEPREFIX, which maps "C:\" on Linux, for one test, and puts the
// old value back afterwards.
class ScopedWinePrefix {
public:
    explicit ScopedWinePrefix(const std::optional<QByteArray> &value)
        : had_(qEnvironmentVariableIsSet("WINEPREFIX"))
        , old_(qgetenv("WINEPREFIX"))
    {
        if (value)
            qputenv("WINEPREFIX", *value);
        else
            qunsetenv("WINEPREFIX");
    }
    ScopedWinePrefix(const ScopedWinePrefix &) = delete;
    ScopedWinePrefix &operator=(const ScopedWinePrefix &) = delete;
    ~ScopedWinePrefix()
    {
        if (had_)
            qputenv("WINEPREFIX", old_);
        else
            qunsetenv("WINEPREFIX");
    }

private:
    bool had_;
    QByteArray old_;
};

} // namespace zarn::test
