// The window of the aggregate and cement forms: the master form window whose code cells pass
// a double-click to the form (the cement form chooses on it).
#pragma once

#include "core/masters/material_form.h"
#include "core/masters/views/master_form_view.h"

namespace core {

class MaterialFormView final : public MasterFormView {
    Q_OBJECT
public:
    MaterialFormView(std::unique_ptr<MaterialForm> form, Session& session);
};

} // namespace core
