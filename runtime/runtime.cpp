// The object runtime's sources join here as they are written.
namespace engine {}
