// Every screen of a subsystem declared once: its form name, the controller made over the
// subsystem's context (the session), and the view made over that controller. The host reads
// the catalogue: each declaration becomes a screen it can open by name.
#pragma once

#include "platform/ui/qt/qt_screen_host.h"
#include "platform/ui/screen.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ui {

template <class Context>
struct ScreenDeclaration {
    std::string formName;        // what openers ask the host for ("mave", "o_mave")
    std::string referenceName;   // what the open screen is known by as an opener ("vonta"), or empty
    std::function<std::unique_ptr<Screen>(Context&, ScreenHost&)> controller;
    // The view over the controller, which it keeps; the host shows it and deletes it on close.
    std::function<QWidget*(std::unique_ptr<Screen>, Context&)> view;
};

// The declaration of a screen whose controller is `Controller(Context&, ScreenHost&)` and whose
// view is `View(std::unique_ptr<Controller>, Context&)`.
template <class Controller, class View, class Context>
ScreenDeclaration<Context> declareScreen(std::string formName, std::string referenceName = {})
{
    ScreenDeclaration<Context> d;
    d.formName = std::move(formName);
    d.referenceName = std::move(referenceName);
    d.controller = [](Context& context, ScreenHost& host) -> std::unique_ptr<Screen> {
        return std::make_unique<Controller>(context, host);
    };
    d.view = [](std::unique_ptr<Screen> controller, Context& context) -> QWidget* {
        return new View(std::unique_ptr<Controller>(static_cast<Controller*>(controller.release())), context);
    };
    return d;
}

template <class Context>
class ScreenCatalogue {
public:
    // A form name declared twice is a fault of the program: std::logic_error.
    void declare(ScreenDeclaration<Context> declaration)
    {
        const std::string name = declaration.formName;
        if (!declarations_.emplace(name, std::move(declaration)).second)
            throw std::logic_error("screen declared twice: " + name);
    }
    const ScreenDeclaration<Context>* find(const std::string& formName) const
    {
        const auto at = declarations_.find(formName);
        return at == declarations_.end() ? nullptr : &at->second;
    }
    std::vector<std::string> formNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : declarations_)
            names.push_back(entry.first);
        return names;
    }

    // Every declared screen becomes one `host` can open, made over `context` (which, like the
    // catalogue, outlives the host's screens).
    void installInto(QtScreenHost& host, Context& context) const
    {
        for (const auto& entry : declarations_) {
            const ScreenDeclaration<Context>& d = entry.second;
            host.registerScreen(
                entry.first, [&host, &context, &d] { return d.view(d.controller(context, host), context); },
                d.referenceName);
        }
    }

private:
    std::map<std::string, ScreenDeclaration<Context>> declarations_;
};

} // namespace ui
