// Linked programs keep no shader objects alive: a shader still attached outlives glDeleteShader, and with
// it the driver's copy of its compiled code.
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "art/Skies.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshGen.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderModule.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"
#include "support/OffscreenWindow.h"

namespace {

TEST(ProgramObjects, EveryShaderGoesOnceItsProgramIsLinked) {
    auto opened = test::OpenOffscreenWindow(64, 64);
    ASSERT_TRUE(opened) << opened.Error();
    auto window = std::move(*opened);
    {
        auto engine = std::make_unique<sk::Engine>();
        auto* module = engine->AddModule(
            std::make_unique<sk::RenderModule>(*window, sk::RenderModuleSettings{false, false}));
        auto* cam = sk::GameObject::Create("cam");
        cam->SetTag("MainCamera");
        cam->AddComponent<sk::Camera>();
        cam->GetTransform().SetPosition({0, 1, -6});
        sk::GameObject::Create("sun")->AddComponent<sk::Light>();
        sk::RenderSettings::skybox = art::CreateSkyMaterial(art::SkyKind::Forest);
        // A lit box and a textured one: the sky's, the lit and the textured programs, besides the ones
        // the device links when it starts.
        sk::GameObject::Create("lit")->AddComponent<sk::MeshRenderer>(
            sk::Mesh::Create(sk::meshgen::Box({1, 1, 1}, {1, 0, 0, 1})), sk::Material::Create());
        auto textured = sk::Material::Create(sk::ShaderKind::Unlit);
        textured->mainTexture = sk::Texture::Create(2, 2, {25, 50, 255, 255});
        auto* second = sk::GameObject::Create("textured");
        second->AddComponent<sk::MeshRenderer>(sk::Mesh::Create(sk::meshgen::Box({1, 1, 1}, {1, 1, 1, 1})),
                                               textured);
        second->GetTransform().SetPosition({2, 0, 0});
        engine->RunFrame(1.0f / 60.0f);
        module->Finish();

        // Names of programs and shaders come from one small pool, handed out from 1.
        int programs = 0, shaders = 0;
        for (GLuint name = 1; name < 512; ++name) {
            programs += glIsProgram(name) == GL_TRUE;
            shaders += glIsShader(name) == GL_TRUE;
        }
        EXPECT_GE(programs, 4) << "the frame drew with the device's programs";
        EXPECT_EQ(shaders, 0) << "shader objects outlive the programs they were linked into";
    }
}

}  // namespace
