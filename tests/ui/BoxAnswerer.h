#pragma once

#include <QKeyCombination>
#include <QList>
#include <QObject>
#include <QStringList>

namespace zarn::test {

// Answers the boxes that come up while it lives as a player does, from inside each box's own event
// loop, so that nothing waits for a box by the clock. A message or an error takes Enter; a question,
// or the folder dialog, takes the next of the answers given, each a row of keys pressed where the
// box has its focus (Escape, which changes nothing, once none is left). The busy dialog of long work
// closes by itself. Each box's window role ("message", "error", "question"; "folder" for the folder
// dialog) is noted in the order the boxes came.
class BoxAnswerer : public QObject {
public:
    using Keys = QList<QKeyCombination>;
    explicit BoxAnswerer(QList<Keys> answers = {});
    ~BoxAnswerer() override;

    QStringList roles;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answer(QWidget *box);

    QList<Keys> answers_;
};

} // namespace zarn::test
