#pragma once

class QImage;

namespace QZV {
namespace Renderer {
namespace Interfaces {

// A device's diagram picture as the platform shows it. The object owns the image.
class IRenderer
{
public:
    virtual ~IRenderer() = default;
    virtual QImage *Image() const = 0;
};

} // namespace Interfaces
} // namespace Renderer
} // namespace QZV
