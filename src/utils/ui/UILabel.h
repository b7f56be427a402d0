// A widget on a container that holds the text field "labelTxt".
#pragma once

#include "utils/ui/BasicStUI.h"

namespace utils {

class UILabel : public BasicStUI {
public:
    explicit UILabel(Ref<Node> dpo, std::string defaultLabel = {});

    std::string label() const;
    void setLabel(std::string label);

protected:
    void _buildUI() override;

private:
    std::string _defaultLabel;
    Ref<TextField> _txtLabel;
};

} // namespace utils
