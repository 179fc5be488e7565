// The aggregate form `gol` over GOLJAE (area 11) and the cement form `siment` over SIMENT
// (area 12): one form over two one-digit code lists, with no search boxes, no flag file and
// keys handled by the form itself. They differ only in the parameters of materialFormSpec.
#pragma once

#include "core/masters/master_form.h"
#include "core/screens/screen_names.h"

namespace core {

enum class Material { Aggregate, Cement };

MasterFormSpec materialFormSpec(Material material);

class MaterialForm : public MasterForm {
public:
    MaterialForm(Session& session, ui::ScreenHost& screens, Material material);

    // Enter chooses in select mode; F2 toggles the mode; Ins begins edit mode and appends a
    // blank row without recolouring the grid; Del deletes after asking.
    void keyPress(int key, int shift, int column) override;
    // A double-click on a code cell: the cement form chooses, the aggregate form does nothing.
    void codeCellDoubleClicked();

private:
    Material material_;
};

class AggregateForm final : public MaterialForm {
public:
    AggregateForm(Session& session, ui::ScreenHost& screens) : MaterialForm(session, screens, Material::Aggregate) {}
};

class CementForm final : public MaterialForm {
public:
    CementForm(Session& session, ui::ScreenHost& screens) : MaterialForm(session, screens, Material::Cement) {}
};

} // namespace core
