// A labelled button that builds one of the stock layouts into a container. Its x and y are those of its centre.
#pragma once

#include "utils/buttons/WhiskoraBtn.h"

namespace utils {

class BtnBuilder : public WhiskoraBtn {
public:
    static constexpr const char* TYPE_60_VERT = "bouton60Vert";
    static constexpr const char* TYPE_60_VERT_GELULE = "bouton60VertGelule";
    static constexpr const char* TYPE_60_ROSE = "bouton60Rose";
    static constexpr const char* TYPE_65_VERT = "bouton65Vert";
    static constexpr const char* TYPE_65_BLEU = "bouton65Bleu";
    static constexpr const char* TYPE_65_ROSE = "bouton65Rose";
    static constexpr const char* TYPE_65_ORANGE = "bouton65Orange";
    static constexpr const char* TYPE_65_ORANGE_GELULE = "bouton65OrangeGelule";
    static constexpr const char* TYPE_65_ORANGE_PIECE = "bouton65OrangePiece";

    /// `ui` is the layout's top sprite, a new child of `dpo`; `dpo` itself stays as it is.
    explicit BtnBuilder(const Ref<Container>& dpo, std::string label = {}, Callback<> onTouchFct = {},
                        const std::string& type = TYPE_65_VERT);
};

} // namespace utils
