# Builds the slip layouts of layouts/*.json into the sample installation maker: a generated
# source that holds each file's text. Editing a layout re-runs this at the next build.
file(GLOB sample_layout_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.json)
list(SORT sample_layout_files)
set(sample_layouts_source ${CMAKE_CURRENT_BINARY_DIR}/sample_layouts_data.cpp)
set(body "// Generated from tools/make_sample/layouts by embed_layouts.cmake; do not edit.\n")
string(APPEND body "#include <string_view>\n#include <utility>\n#include <vector>\n\nnamespace sample {\n\n")
string(APPEND body "const std::vector<std::pair<std::string_view, std::string_view>>& embeddedLayouts()\n{\n")
string(APPEND body "    static const std::vector<std::pair<std::string_view, std::string_view>> layouts = {\n")
# A layout's text is read here, at configure time: an edited layout configures again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sample_layout_files})
foreach(layout IN LISTS sample_layout_files)
    get_filename_component(layout_name ${layout} NAME)
    file(READ ${layout} layout_text)
    string(APPEND body "        {\"${layout_name}\", R\"remicon_layout(${layout_text})remicon_layout\"},\n")
endforeach()
string(APPEND body "    };\n    return layouts;\n}\n\n} // namespace sample\n")
file(CONFIGURE OUTPUT ${sample_layouts_source} CONTENT "${body}" @ONLY)
target_sources(sample_installation PRIVATE ${sample_layouts_source})
