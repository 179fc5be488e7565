// The notice window: a small frameless window with one line, closed by the next key or click
// or after its seconds.
#pragma once

#include "phonebook/notices.h"

#include <QObject>

class QLabel;

namespace phonebook {

class QtNotices final : public QObject, public Notices {
public:
    QtNotices();
    ~QtNotices() override;
    void show(const Notice& notice, std::function<void()> closed = {}) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finish();

    QLabel* label_ = nullptr;
    std::function<void()> closed_;
    bool waitingForInput_ = false;
    int generation_ = 0;
};

} // namespace phonebook
