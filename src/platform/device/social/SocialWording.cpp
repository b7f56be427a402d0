/*
 * Holds the texts of the social dialogs in four languages and picks the set that fits the device.
 * The table is constant and lives for the whole run, so callers may keep the reference they get
 * and the pointers in it.
 */
#include "platform/device/social/SocialWording.h"

#include "platform/device/Device.h"

namespace platform {
namespace {

// Each row fills the fields of SocialWording by position, so a new field needs its text at the
// same place in every row. A text left out at the end of a row would become a null pointer.
constexpr SocialWording WORDINGS[] = {
    {"en", "Sign in to play with your friends.\nA new name opens a new account.",
     "That name is taken,\nor the password is wrong.",
     "No new name today from this connection. Sign in with a name you already have.",
     "Too many tries failed. Wait a moment, then try again.", "Name", "Password (optional)", "Sign in", "Cancel",
     "Post on Burrow", "Post", "Write to your friends", "Send"},
    {"fr", "Connecte-toi pour jouer avec tes amis.\nUn nouveau nom ouvre un nouveau compte.",
     "Ce nom est déjà pris,\nou le mot de passe est faux.",
     "Plus de nouveau nom aujourd'hui depuis cette connexion. Connecte-toi avec un nom que tu as déjà.",
     "Trop d'essais ont échoué. Attends un instant, puis réessaie.", "Nom", "Mot de passe (facultatif)", "Connexion",
     "Annuler", "Publier sur Burrow", "Publier", "Écrire à tes amis", "Envoyer"},
    {"es", "Entra para jugar con tus amigos.\nUn nombre nuevo abre una cuenta nueva.",
     "Ese nombre ya está en uso\no la contraseña es incorrecta.",
     "Hoy no hay más nombres nuevos desde esta conexión. Entra con un nombre que ya tengas.",
     "Han fallado demasiados intentos. Espera un momento y vuelve a intentarlo.", "Nombre", "Contraseña (opcional)",
     "Entrar", "Cancelar", "Publicar en Burrow", "Publicar", "Escribe a tus amigos", "Enviar"},
    {"pt", "Entre para jogar com seus amigos.\nUm nome novo abre uma conta nova.",
     "Esse nome já está em uso\nou a senha está errada.",
     "Não há mais nomes novos hoje a partir desta conexão. Entre com um nome que você já tem.",
     "Tentativas demais falharam. Espere um momento e tente de novo.", "Nome", "Senha (opcional)", "Entrar", "Cancelar",
     "Publicar no Burrow", "Publicar", "Escreva aos seus amigos", "Enviar"},
};

} // namespace

// Nothing is remembered between calls: the language is looked up again each time.
const SocialWording& SocialWording::current() {
    // A device set to "de" matches no row and falls through to the first.
    for (const SocialWording& wording : WORDINGS)
        if (Device::current().capabilities().language == wording.language)
            return wording;
    // This makes the order of the table matter: English has to stay in front.
    return WORDINGS[0];
}

} // namespace platform
