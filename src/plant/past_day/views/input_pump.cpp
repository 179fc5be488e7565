#include "plant/past_day/views/input_pump.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace plant {

namespace {

class InputFilter final : public QObject {
public:
    explicit InputFilter(const std::function<void()>& onEsc) : onEsc_(onEsc) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && onEsc_)
                onEsc_();
            return true;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::Close: return true;
        default: return false;
        }
    }

private:
    const std::function<void()>& onEsc_;
};

} // namespace

std::function<void()> inputPump(std::function<void()> onEsc)
{
    return [onEsc = std::move(onEsc)] {
        InputFilter filter(onEsc);
        QCoreApplication::instance()->installEventFilter(&filter);
        QCoreApplication::processEvents();
        QCoreApplication::instance()->removeEventFilter(&filter);
    };
}

} // namespace plant
