# What the page gives and what reaches the form, per CRM and field, over the
# labelled corpus pages (rules only): a benchmark report, and a test with floors.
if(NOT TARGET form_accuracy)
  add_executable(form_accuracy ${CMAKE_CURRENT_LIST_DIR}/form_accuracy.cpp)
  target_compile_definitions(form_accuracy PRIVATE TROVIQUE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_include_directories(form_accuracy PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(form_accuracy PRIVATE core page_files trovique_options)
  set_target_properties(form_accuracy PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
endif()
