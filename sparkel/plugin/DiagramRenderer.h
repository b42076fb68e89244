#pragma once

#include "QZV/IRenderer.h"

#include <memory>

class QImage;

namespace QZV::Renderer {

// The plug-in's diagram picture for the platform: an empty image. The plug-in
// draws its diagrams in its own pages.
class DiagramRenderer : public Interfaces::IRenderer
{
public:
    DiagramRenderer();
    ~DiagramRenderer() override;

    QImage *Image() const override;

private:
    std::unique_ptr<QImage> m_image;
};

} // namespace QZV::Renderer
