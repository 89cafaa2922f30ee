// libheif's calls, forwarded to the library opened on the first call instead of
// linked: with the codecs under it (x265, libde265, dav1d, aom) its load was a
// share of every start, also of one that shows no picture. The forwarders are
// hidden, so they bind only within the platform library and libheif's own
// calls never come back through them.

#include "platform/imageio/heifimage.h"
#include "platform/platformlogging.h"

#include <cstdint>

#include <dlfcn.h>

#pragma GCC visibility push(hidden)
#include <libheif/heif.h>
#pragma GCC visibility pop

namespace {

TOLVANE_PLATFORM_LOGGING_CATEGORY(lcHeifLoading, "HeifLoading")

// The functions forwarded to libheif, all checked when it is opened.
constexpr const char *heifFunctions[] = {
    "heif_check_filetype",
    "heif_context_add_exif_metadata",
    "heif_context_alloc",
    "heif_context_encode_image",
    "heif_context_free",
    "heif_context_get_encoder_for_format",
    "heif_context_get_number_of_top_level_images",
    "heif_context_get_primary_image_handle",
    "heif_context_read_from_file",
    "heif_context_write",
    "heif_decode_image",
    "heif_encoder_release",
    "heif_encoder_set_lossy_quality",
    "heif_image_add_plane",
    "heif_image_create",
    "heif_image_get_height",
    "heif_image_get_plane",
    "heif_image_get_plane_readonly",
    "heif_image_get_width",
    "heif_image_handle_has_alpha_channel",
    "heif_image_handle_release",
    "heif_image_release",
};

// libheif, or null when it cannot be loaded or lacks one of its functions
// (logged once: a library without them is as good as none).
void *heifLibrary()
{
    static void *const handle = []() -> void * {
        void *library = ::dlopen(TOLVANE_HEIF_LIBRARY, RTLD_LAZY | RTLD_LOCAL);
        if (!library) {
            qCWarning(lcHeifLoading).noquote() << "cannot load" << TOLVANE_HEIF_LIBRARY << ::dlerror();
            return nullptr;
        }
        for (const char *function : heifFunctions) {
            if (!::dlsym(library, function)) {
                qCWarning(lcHeifLoading).noquote() << "cannot load" << TOLVANE_HEIF_LIBRARY << "without" << function;
                ::dlclose(library);
                return nullptr;
            }
        }
        return library;
    }();
    return handle;
}

// The library's own definition of function, or null when it cannot be loaded.
template <typename Function>
Function *real(const char *name)
{
    void *library = heifLibrary();
    return library ? reinterpret_cast<Function *>(::dlsym(library, name)) : nullptr;
}

heif_error unavailable()
{
    return heif_error { heif_error_Unsupported_feature, heif_suberror_Unspecified, "libheif cannot be loaded" };
}

} // namespace

namespace tolvane::platform {

const char *heifUnavailableLibrary()
{
    return heifLibrary() ? nullptr : TOLVANE_HEIF_LIBRARY;
}

} // namespace tolvane::platform

#define TOLVANE_HEIF_FUNCTION(name) static auto *const function = real<decltype(::name)>(#name)

extern "C" {

enum heif_filetype_result heif_check_filetype(const uint8_t *data, int len)
{
    TOLVANE_HEIF_FUNCTION(heif_check_filetype);
    return function ? function(data, len) : heif_filetype_no;
}

struct heif_error heif_context_add_exif_metadata(struct heif_context *ctx, const struct heif_image_handle *image_handle, const void *data, int size)
{
    TOLVANE_HEIF_FUNCTION(heif_context_add_exif_metadata);
    return function ? function(ctx, image_handle, data, size) : unavailable();
}

struct heif_context *heif_context_alloc(void)
{
    TOLVANE_HEIF_FUNCTION(heif_context_alloc);
    return function ? function() : nullptr;
}

struct heif_error heif_context_encode_image(struct heif_context *ctx, const struct heif_image *image, struct heif_encoder *encoder, const struct heif_encoding_options *options, struct heif_image_handle **out_image_handle)
{
    TOLVANE_HEIF_FUNCTION(heif_context_encode_image);
    return function ? function(ctx, image, encoder, options, out_image_handle) : unavailable();
}

void heif_context_free(struct heif_context *ctx)
{
    TOLVANE_HEIF_FUNCTION(heif_context_free);
    if (function)
        function(ctx);
}

struct heif_error heif_context_get_encoder_for_format(struct heif_context *context, enum heif_compression_format format, struct heif_encoder **encoder)
{
    TOLVANE_HEIF_FUNCTION(heif_context_get_encoder_for_format);
    return function ? function(context, format, encoder) : unavailable();
}

int heif_context_get_number_of_top_level_images(struct heif_context *ctx)
{
    TOLVANE_HEIF_FUNCTION(heif_context_get_number_of_top_level_images);
    return function ? function(ctx) : 0;
}

struct heif_error heif_context_get_primary_image_handle(struct heif_context *ctx, struct heif_image_handle **handle)
{
    TOLVANE_HEIF_FUNCTION(heif_context_get_primary_image_handle);
    return function ? function(ctx, handle) : unavailable();
}

// Not a user path: the loader's stand-in; callers check the path.
struct heif_error heif_context_read_from_file(struct heif_context *ctx, const char *filename, const struct heif_reading_options *options)
{
    TOLVANE_HEIF_FUNCTION(heif_context_read_from_file);
    return function ? function(ctx, filename, options) : unavailable();
}

struct heif_error heif_context_write(struct heif_context *ctx, struct heif_writer *writer, void *userdata)
{
    TOLVANE_HEIF_FUNCTION(heif_context_write);
    return function ? function(ctx, writer, userdata) : unavailable();
}

struct heif_error heif_decode_image(const struct heif_image_handle *in_handle, struct heif_image **out_img, enum heif_colorspace colorspace, enum heif_chroma chroma, const struct heif_decoding_options *options)
{
    TOLVANE_HEIF_FUNCTION(heif_decode_image);
    return function ? function(in_handle, out_img, colorspace, chroma, options) : unavailable();
}

void heif_encoder_release(struct heif_encoder *encoder)
{
    TOLVANE_HEIF_FUNCTION(heif_encoder_release);
    if (function)
        function(encoder);
}

struct heif_error heif_encoder_set_lossy_quality(struct heif_encoder *encoder, int quality)
{
    TOLVANE_HEIF_FUNCTION(heif_encoder_set_lossy_quality);
    return function ? function(encoder, quality) : unavailable();
}

struct heif_error heif_image_add_plane(struct heif_image *image, enum heif_channel channel, int width, int height, int bit_depth)
{
    TOLVANE_HEIF_FUNCTION(heif_image_add_plane);
    return function ? function(image, channel, width, height, bit_depth) : unavailable();
}

struct heif_error heif_image_create(int width, int height, enum heif_colorspace colorspace, enum heif_chroma chroma, struct heif_image **out_image)
{
    TOLVANE_HEIF_FUNCTION(heif_image_create);
    return function ? function(width, height, colorspace, chroma, out_image) : unavailable();
}

int heif_image_get_height(const struct heif_image *image, enum heif_channel channel)
{
    TOLVANE_HEIF_FUNCTION(heif_image_get_height);
    return function ? function(image, channel) : 0;
}

uint8_t *heif_image_get_plane(struct heif_image *image, enum heif_channel channel, int *out_stride)
{
    TOLVANE_HEIF_FUNCTION(heif_image_get_plane);
    return function ? function(image, channel, out_stride) : nullptr;
}

const uint8_t *heif_image_get_plane_readonly(const struct heif_image *image, enum heif_channel channel, int *out_stride)
{
    TOLVANE_HEIF_FUNCTION(heif_image_get_plane_readonly);
    return function ? function(image, channel, out_stride) : nullptr;
}

int heif_image_get_width(const struct heif_image *image, enum heif_channel channel)
{
    TOLVANE_HEIF_FUNCTION(heif_image_get_width);
    return function ? function(image, channel) : 0;
}

int heif_image_handle_has_alpha_channel(const struct heif_image_handle *handle)
{
    TOLVANE_HEIF_FUNCTION(heif_image_handle_has_alpha_channel);
    return function ? function(handle) : 0;
}

void heif_image_handle_release(const struct heif_image_handle *handle)
{
    TOLVANE_HEIF_FUNCTION(heif_image_handle_release);
    if (function)
        function(handle);
}

void heif_image_release(const struct heif_image *image)
{
    TOLVANE_HEIF_FUNCTION(heif_image_release);
    if (function)
        function(image);
}

} // extern "C"
